#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "LookSupport.h"
#include "app/ActivityTable.h"
#include "files/LaunchEntries.h"
#include "files/SettingsRecords.h"
#include "platform/FontChoiceDialog.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/MainWindowFixture.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::test::look;

namespace {

// The letter that "&" marks in a caption, in small letters; none when the caption marks none
// ("&&" shows an "&").
std::optional<QChar> accessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return std::nullopt;
}

struct Holder {
    QString caption;
    QString where;
};

// Every access key that one Alt+letter reaches in `window`: the menu bar's titles and the
// window's buttons, options, check boxes, frames and labels of a box, each while it is shown and
// enabled (the keyboard passes over hidden and disabled controls).
QMultiMap<QChar, Holder> windowKeys(QWidget* window)
{
    QMultiMap<QChar, Holder> keys;
    auto add = [&keys](const QString& caption, const QString& where) {
        if (const auto key = accessKeyOf(caption))
            keys.insert(*key, Holder{caption, where});
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() != window || !bar->isVisibleTo(window))
            continue;
        // The bar takes the key of each of its titles, shown, hidden or disabled alike.
        for (QAction* a : bar->actions()) {
            if (!a->isSeparator())
                add(a->text(), QStringLiteral("menu bar"));
        }
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabledTo(window))
            continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            caption = frame->title();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            caption = label->text();
        add(caption, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName());
    }
    return keys;
}

// Each menu of the window, with the access keys of the items it shows.
QList<std::pair<QString, QMultiMap<QChar, Holder>>> menuKeys(QWidget* window)
{
    QList<std::pair<QString, QMultiMap<QChar, Holder>>> menus;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QMultiMap<QChar, Holder> keys;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            if (const auto key = accessKeyOf(a->text()))
                keys.insert(*key, Holder{a->text(), a->objectName()});
        }
        menus.append({menu->objectName().isEmpty() ? menu->title() : menu->objectName(), keys});
    }
    return menus;
}

QStringList duplicates(const QString& scope, const QMultiMap<QChar, Holder>& keys)
{
    QStringList found;
    for (const QChar key : keys.uniqueKeys()) {
        const QList<Holder> holders = keys.values(key);
        if (holders.size() < 2)
            continue;
        QStringList names;
        for (const Holder& h : holders)
            names << QStringLiteral("\"%1\" (%2)").arg(h.caption, h.where);
        std::sort(names.begin(), names.end());
        found << QStringLiteral("%1 Alt+%2: %3").arg(scope, key.toUpper(), names.join(", "));
    }
    return found;
}

QStringList sharedKeys(QWidget* window, const QString& state)
{
    const QString name = window->objectName().isEmpty()
                             ? QString::fromLatin1(window->metaObject()->className())
                             : window->objectName();
    QStringList found = duplicates(QStringLiteral("%1 (%2)").arg(name, state), windowKeys(window));
    for (const auto& [menu, keys] : menuKeys(window))
        found += duplicates(QStringLiteral("%1 (%2) menu %3").arg(name, state, menu), keys);
    return found;
}

// The common walk, and states beyond it where a window shows other controls: the thoughts
// window's search box and print panel, the scripture window with two players, the Articles of
// Faith display options and performance report.
QList<Step> statesOf(int entry)
{
    switch (entry) {
    case launch::GeneralThoughts:
        return walkOf(entry) +
               QList<Step>{
                   {QStringLiteral("searching"),
                    steps({click(QStringLiteral("Command4")),
                           [](QWidget* window) {
                               QTest::keyClicks(
                                   window->findChild<QWidget*>(QStringLiteral("Text1")),
                                   QStringLiteral("the"));
                           },
                           click(QStringLiteral("Command5"))})},
                   {QStringLiteral("print panel"),
                    steps({click(QStringLiteral("Command6")), click(QStringLiteral("Command2"))})}};
    case launch::StandardWorks:
        return QList<Step>{{QStringLiteral("two players"), click(QStringLiteral("Option3D2_1"))}} +
               walkOf(entry);
    case launch::ArticlesOfFaith:
        return QList<Step>{
                   {QStringLiteral("display options"), click(QStringLiteral("Command5"))},
                   {QStringLiteral("display options closed"), click(QStringLiteral("Command6"))}} +
               walkOf(entry) +
               QList<Step>{{QStringLiteral("ended"), click(QStringLiteral("Command1"))},
                           {QStringLiteral("report"), click(QStringLiteral("Command3"))}};
    default:
        return walkOf(entry);
    }
}

} // namespace

// One access key per letter: in every window and dialog, no two of the controls and menu titles
// that Alt and a letter reach share the letter, and no menu marks one letter twice (else the key
// only moves the focus, or picks neither). Each launcher entry is opened as the main window opens
// it and taken along its walk; the main window, its About and Customize dialogs and the font
// dialog are looked at too.
class OneAccessKeyPerLetterTest : public QObject {
    Q_OBJECT
private slots:
    void eachLetterLeadsToOnePlace()
    {
        TestContext tc;
        tc.copyContent(QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content")).entryList(QDir::Files));
        tc.ctx().settings.writeString(records::DisplayModeSlot, QStringLiteral("Yes"));
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        QStringList found = sharedKeys(main.get(), QStringLiteral("main menu"));
        QStringList covered{main->objectName()};

        for (void (MainWindow::*open)() :
             {&MainWindow::showAboutBox, &MainWindow::customizeTopToolbar}) {
            tc.modal.script.enqueue([&](QWidget* window) {
                found += sharedKeys(window, QStringLiteral("opened"));
                covered += window->metaObject()->className();
            });
            (main.get()->*open)();
        }
        {
            FontChoiceDialog fonts({QFont(QStringLiteral("MS Sans Serif")), QColor(Qt::black)},
                                   ColorDialogService::FontOffer::ScreenAndPrinter);
            fonts.show();
            found += sharedKeys(&fonts, QStringLiteral("opened"));
            covered += fonts.objectName();
        }

        tc.messageBox.defaultAnswer = MessageAnswer::No;
        for (int entry = launch::ArticlesOfFaith; entry <= launch::SoundInformation; ++entry) {
            if (!tc.ctx().activities.has(entry))
                continue;
            bool opened = false;
            tc.modal.script.enqueue([&](QWidget* window) {
                opened = true;
                found += sharedKeys(window, QStringLiteral("opened"));
                for (const Step& step : statesOf(entry)) {
                    step.act(window);
                    if (QTest::currentTestFailed())
                        return;
                    found += sharedKeys(window, step.state);
                }
                covered += window->objectName();
            });
            main->launchEntry(entry);
            QVERIFY2(opened, qPrintable(QStringLiteral("entry %1 opened no window").arg(entry)));
            if (QTest::currentTestFailed())
                return;
        }
        found.removeDuplicates();
        covered.removeDuplicates();
        qInfo().noquote() << "looked at:" << covered.join(QStringLiteral(", "));
        for (const QString& line : found)
            qWarning().noquote() << "shared:" << line;
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 access keys shared").arg(found.size())));
    }
};

KORVEL_TEST_CLASS(OneAccessKeyPerLetterTest)
#include "OneAccessKeyPerLetterTest.moc"
