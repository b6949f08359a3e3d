#include <gmock/gmock.h>

#include <cstdio>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace {

struct Outcome {
    bool succeeded;
    /// Standard output and standard error together.
    std::string text;
};

Outcome RunHost(const std::string& input, const std::string& file = "-", const std::string& library = ADDIN_PATH,
                const std::string& redirection = "")
{
    const std::string command =
        "printf '" + input + "' | LC_ALL=C '" HOST_PATH "' '" + library + "' '" + file + "' 2>&1 " + redirection;
    std::FILE* pPipe = popen(command.c_str(), "r");
    std::string text;
    for (int character = 0; (character = std::fgetc(pPipe)) != EOF;)
        text += static_cast<char>(character);
    return {pclose(pPipe) == 0, text};
}

} // namespace

TEST(Host, TheTourEndsAsItSaysWithoutAWarning)
{
    const Outcome outcome = RunHost("", TOUR_PATH);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_THAT(outcome.text, Not(HasSubstr("warning")));
    EXPECT_THAT(outcome.text, HasSubstr("提交事务:  \"删除\""));
    EXPECT_THAT(outcome.text, HasSubstr("  > key tab\n      pre-highlight: door\n"));
    EXPECT_THAT(outcome.text, HasSubstr("\nsouth: (0, 0, 0) to (6000, 0, 0)\n"
                                        "east: (6000, 0, 0) to (6000, 4000, 0)\n"
                                        "west: (0, 4000, 0) to (0, 0, 0)\n"
                                        "door: (2000, 0, 0) to (2900, 0, 0)\n"
                                        "beam: (1000, 2500, 0) to (6000, 2000, 0)\n"
                                        "axis: (0, -1500, 0) to (6000, -1500, 0)\n"
                                        "selected: nothing\n"
                                        "joins: 2\n"
                                        "open transaction: none\n"
                                        "committed: 移动 移动 删除 删除\n"));
}

TEST(Host, TakesEventsInAnyOrderAndMayEndInMidDrag)
{
    const Outcome outcome = RunHost("release left\r\n\n  # nothing\nmove -1e308 1e308\npress left\nmove 1e308 -1e308\n"
                                    "key esc\nrelease left\nmove 1000 0 # south\npress left\nmove 1000 500.25\nshow");
    EXPECT_TRUE(outcome.succeeded) << outcome.text;
    EXPECT_THAT(outcome.text, HasSubstr("\nsouth: (0, 500.25, 0) to (6000, 500.25, 0)\n"));
    EXPECT_THAT(outcome.text, HasSubstr("\nselected: south\njoins: 2\nopen transaction: 移动\ncommitted: nothing\n"));
}

TEST(Host, RejectsBadInputWithOneMessageBeforePlayingAnything)
{
    for (const char* line : {"jump", "press thumb", "press", "key f1", "move 1", "move 1 2 3", "move 1 2x",
                             "move nan 0", "move 0 1e999", "show all"}) {
        const Outcome outcome = RunHost(std::string("show\n\n") + line + "\nalso wrong\n");
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_THAT(outcome.text, testing::MatchesRegex("standard input \\(-\\): line 3: [^\n]+\n")) << line;
    }
}

TEST(Host, SaysWhyAFileOrALibraryCannotBeRead)
{
    const std::pair<Outcome, const char*> cases[] = {
        {RunHost("", "missing.txt"), "missing.txt: line 1: cannot be read: No such file"},
        {RunHost("", "."), ".: line 1: cannot be read: Is a directory"},
        {RunHost("show", "-", "./missing.so"), "./missing.so: cannot open shared object file"},
        {RunHost("show", "-", "libm.so.6"), "undefined symbol"},
    };
    for (const auto& [outcome, message] : cases) {
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_THAT(outcome.text, HasSubstr(message));
    }
}

TEST(Host, FailsWithAMessageIfItCannotWriteItsOutput)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const std::string pipeWithoutReader = "> /dev/fd/" + std::to_string(pipeEnds[1]);

    for (const std::string& redirection : {std::string("> /dev/full"), std::string(">&-"), pipeWithoutReader}) {
        const Outcome outcome = RunHost("show", "-", ADDIN_PATH, redirection);
        EXPECT_FALSE(outcome.succeeded) << redirection;
        EXPECT_EQ(outcome.text, "standard output: cannot be written\n") << redirection;
    }
    close(pipeEnds[1]);
}
