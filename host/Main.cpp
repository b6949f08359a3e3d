// Loads the add-in, plays a file of input events against the sample drawing, and unloads the add-in.
#include "AddinLibrary.h"
#include "Platform.h"
#include "Reporter.h"
#include "SampleDrawing.h"
#include "Script.h"
#include "vexa/Command.h"

#include <QString>
#include <csignal>
#include <iostream>

using namespace host;

namespace {

/// Qt's own handler would encode for the locale.
void WriteLogLine(QtMsgType, const QMessageLogContext&, const QString& line)
{
    std::cerr << line.toStdString() << '\n';
}

// Plays one event and then reports its effects. A move reaches the add-in's entry point before the
// platform's input.
void Play(const Event& event, const AddinLibrary& addin, Reporter& reporter)
{
    standin::Input& input = standin::ThePlatform().input;
    switch (event.verb) {
    case Event::Verb::Move:
        addin.OnMouseMove();
        input.MoveTo(event.position);
        break;
    case Event::Verb::Press:
        input.Press(event.button);
        break;
    case Event::Verb::Release:
        input.Release(event.button);
        break;
    case Event::Verb::DoubleClick:
        input.DoubleClick();
        break;
    case Event::Verb::Key:
        input.Type(event.key);
        break;
    case Event::Verb::Menu:
        input.OpenMenu();
        break;
    case Event::Verb::Show:
        reporter.Show();
        // Show prints the state itself, so Report is skipped and unreported changes wait for the
        // next event.
        return;
    }
    reporter.Report(event.text);
}

void Run(const std::string& libraryPath, const std::string& scriptPath)
{
    // The whole script is parsed before the library is loaded, so a mistake on its last line stops
    // the run before any event is played.
    const std::vector<Event> events = ReadScript(scriptPath);
    // Made before the add-in is loaded, so that "(load)" can list what loading changes.
    Reporter reporter(OpenSampleDrawing(), std::cout);
    {
        // The inner scope destroys the add-in before "(unload)" is reported, so that report
        // includes what unloading changed.
        const AddinLibrary addin(libraryPath);
        if (!vexa::ICommandManager::Get()->RunCommand(L"ruxaModifyCmd"))
            throw std::runtime_error(libraryPath + ": does not provide ruxaModifyCmd");
        reporter.Report("(load)");

        for (const Event& event : events)
            Play(event, addin, reporter);
    }
    reporter.Report("(unload)");
    // A stream stays failed after an error, so this one check also catches earlier writes that
    // failed.
    if (!std::cout.flush())
        throw std::runtime_error("standard output: cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quarn-host LIBRARY FILE\n";
        return EXIT_FAILURE;
    }

    std::signal(SIGPIPE, SIG_IGN); // A reader that has gone is reported like any other failure to write.
    qInstallMessageHandler(WriteLogLine);
    // Catching here makes sure the stack unwinds, so an error during play still runs the add-in's
    // destructor.
    try {
        Run(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
