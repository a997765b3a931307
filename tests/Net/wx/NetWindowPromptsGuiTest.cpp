// A host key seen for the first time is put before the person with what identifies
// it, and trusted only on Yes; No is what Enter gives.
#include "Net/NetPromptExchange.h"
#include "Net/NetPromptRequest.h"
#include "Net/wx/NetWindowPrompts.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(NetWindowPrompts, AHostKeyIsTrustedOnlyWhenThePersonSaysYes)
{
    orv::NetPromptRequest request(std::make_shared<orv::NetPromptExchange>());
    request.hostKey = {"127.0.0.1", 2222, "ssh-ed25519", "SHA256:Zm9vYmFyYmF6"};
    orv::NetWindowPrompts prompts([] { return nullptr; });
    for (const auto& [answer, trusted] :
         {std::pair{zdxANSWER_YES, true}, {zdxANSWER_NO, false}, {zdxANSWER_CANCEL, false}}) {
        ScriptedPrompts boxes;
        boxes.AnswerBox(answer);
        EXPECT_EQ(prompts.ConfirmNewHostKey(request), trusted) << answer;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const ScriptedPrompts::PlainBox& asked = boxes.boxes[0];
        for (const char* shown : {"127.0.0.1", "2222", "ssh-ed25519", "SHA256:Zm9vYmFyYmF6"})
            EXPECT_TRUE(asked.text.Contains(shown)) << shown;
        EXPECT_EQ(asked.style & (wxYES_NO | wxNO_DEFAULT), wxYES_NO | wxNO_DEFAULT);
    }
}

} // namespace
