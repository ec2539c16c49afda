#include "CommandLineReader.h"

#include "WideText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {

QStringList NamesOf(const CommandLineOption& option) {
    QStringList names;
    if (option.shortName) names << QString::fromUtf8(option.shortName);
    names << QString::fromUtf8(option.longName);
    return names;
}

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The first option of the table that was given, or nullptr.
const CommandLineOption* ChosenOption(const QCommandLineParser& parser,
                                      const std::vector<QCommandLineOption>& added,
                                      const CommandLineOptions& options) {
    for (int i = 0; i < options.count; ++i) {
        if (parser.isSet(added[size_t(i)])) return &options.options[i];
    }
    return nullptr;
}

QString ParseError(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Unexpected argument '%1'.")
            .arg(parser.positionalArguments().first());
    return {};
}

} // namespace

bool ReadCommandLine(int argc, char** argv, const CommandLineOptions& options, const WCHAR* title,
                     int* exitCode) {
    QCoreApplication reader(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(options.summary));
    std::vector<QCommandLineOption> added;
    for (int i = 0; i < options.count; ++i) {
        added.emplace_back(NamesOf(options.options[i]),
                           QString::fromUtf8(options.options[i].description));
        parser.addOption(added.back());
    }
    const QString error = ParseError(parser, QCoreApplication::arguments());
    if (!error.isEmpty()) {
        Print(stderr,
              QCoreApplication::applicationName() + ": " + error + "\n" + parser.helpText());
        *exitCode = 1;
        return false;
    }
    const CommandLineOption* chosen = ChosenOption(parser, added, options);
    if (!chosen) return true;
    if (chosen->action == CommandLineAction::Help)
        Print(stdout, parser.helpText());
    else
        Print(stdout, WideText::ToQString(title) + " " + QString::fromUtf8(options.version) + "\n");
    *exitCode = 0;
    return false;
}
