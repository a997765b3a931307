// A host key seen for the first time is trusted only on a Yes: Enter takes No, and
// the question shows the key the person is asked to trust.
#include "support/ScriptedPrompts.h"

#include "Net/workers/NetPromptExchange.h"
#include "Net/workers/NetPromptRequest.h"
#include "Net/wx/NetWindowPrompts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NetWindowPrompts, ANewHostKeyIsTrustedOnlyOnYesAndItsFingerprintIsShown)
{
    const struct
    {
        bool enter;
        int answer;
        bool trusted;
    } cases[] = {{true, 0, false}, {false, zdxANSWER_NO, false}, {false, zdxANSWER_YES, true}};
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        if (c.enter)
            prompts.PressEnter();
        else
            prompts.AnswerBox(c.answer);
        orv::NetPromptRequest request(std::make_shared<orv::NetPromptExchange>());
        request.hostKey.host = "127.0.0.1";
        request.hostKey.port = 2222;
        request.hostKey.keyType = "ssh-ed25519";
        request.hostKey.fingerprint = "SHA256:abcDEF012";
        orv::NetWindowPrompts windows(nullptr);
        EXPECT_EQ(windows.ConfirmNewHostKey(request), c.trusted) << c.enter << c.answer;
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(prompts.boxes[0].text.Contains("SHA256:abcDEF012"));
        EXPECT_TRUE(prompts.boxes[0].text.Contains("2222"));
    }
}

} // namespace
