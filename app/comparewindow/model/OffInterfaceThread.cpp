/*
 * Keeps the interface thread handling events while a worker thread does the work, and returns only
 * when the work is done.
 */
#include "comparewindow/model/OffInterfaceThread.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>

#include <atomic>
#include <chrono>
#include <thread>

void RunOffInterfaceThread(const std::function<void()>& work)
{
    if (!wxThread::IsMain()) {
        work();
        return;
    }
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        // Set last, as it ends the waiting loop; join then keeps the captured locals alive until
        // the thread is over.
        done = true;
    });
    while (!done) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
}
