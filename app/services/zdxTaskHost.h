// What the general task thread needs of the rest of the program: the task bodies,
// each owned by the subsystem that does the work, and two application flags. The
// application implements it; tests use a fake. Every call comes from a task thread,
// so an implementation answers the flags from atomics.
#pragma once

class zdxCompareWindowLink;
struct LineTableItem;

class zdxTaskHost
{
public:
    virtual ~zdxTaskHost() = default;

    // Task bodies by type code; each receives the thread's parameter block.
    virtual int compare(void* request) = 0;                  // 1: text comparison
    virtual void compare_thread(void* request) = 0;          // 3: binary comparison
    virtual void ConvertThread(void* request) = 0;           // 5: decoding of one file
    virtual void SessionClosingThread(void* request) = 0;    // 6: closing of a session
    virtual void GetURLContentToFile(void* request) = 0;     // 8: download into a file
    virtual void ZD_SendFilesToMRXThread(void* request) = 0; // 9: paths to the secure-delete tool
    virtual void ZD_SendFilesToTLXThread(void* request) = 0; // 10: paths to the file finder
    virtual void NonTXTOperation(void* request) = 0;         // 11: documents to text

    // The compare window that a text-compare (1) or decoding (5) request names.
    virtual zdxCompareWindowLink* RequestWindow(int typeCode, void* request) = 0;
    // Frees a chain of line-table items from first; with side 2 the items' text
    // buffers and edited-line records are left alone.
    virtual void FreeLineTableItems(LineTableItem* first, int side) = 0;

    // The main window has begun closing the application.
    virtual bool IsClosingApplication() const = 0;
    // A command-line comparison that writes its result to an output file.
    virtual bool IsSilentRun() const = 0;
};
