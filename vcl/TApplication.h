#pragma once
// The application object: its title, the main window, the event loop and the general report
// of errors. Every handler of the program runs through Guard(), so that an error escaping a
// handler ends that handler, is shown in an error box, and the program carries on.

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

class QMessageBox;

namespace vcl {

class TApplication : public QObject
{
    Q_OBJECT
public:
    // Needs a QApplication; there is one TApplication in a process.
    TApplication();
    ~TApplication() override;

    // Names the program, installs the font substitutions, reads the regional settings.
    void Initialize();
    QString Title() const { return m_title; }
    void setTitle(const QString& title);

    // Creates the main window, owned by the application object.
    template <typename TFormClass> void CreateForm(TFormClass*& reference)
    {
        auto form = std::make_unique<TFormClass>();
        reference = form.get();
        setMainForm(std::move(form));
    }
    QWidget* MainForm() const { return m_mainForm.get(); }
    // Shows the main window and runs the event loop until it closes.
    int Run();

    // The general report of errors: an error box titled with the application's title.
    void HandleException(const std::exception& error);
    // How many error boxes the general report has shown: lets a caller tell whether
    // something it triggered failed.
    int ErrorsReported() const { return m_errorsReported; }

    // Runs f; an error escaping it is reported (EAbort silently). Returns whether f completed.
    template <typename F> bool Guard(F&& f) noexcept
    {
        try {
            std::forward<F>(f)();
            return true;
        } catch (...) {
            reportCurrentException();
            return false;
        }
    }

    // Lets tests see each message box just before it runs, and each beep.
    using DialogObserver = std::function<void(QMessageBox&)>;
    void setDialogObserver(DialogObserver observer) { m_dialogObserver = std::move(observer); }
    const DialogObserver& dialogObserver() const { return m_dialogObserver; }
    void setBeepObserver(std::function<void()> observer) { m_beepObserver = std::move(observer); }
    const std::function<void()>& beepObserver() const { return m_beepObserver; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setMainForm(std::unique_ptr<QWidget> form);
    void reportCurrentException() noexcept;

    QString m_title;
    std::unique_ptr<QWidget> m_mainForm;
    int m_errorsReported = 0;
    DialogObserver m_dialogObserver;
    std::function<void()> m_beepObserver;
};

// The application object of this process (like qApp).
TApplication* Application();

// Runs f through the application's guard.
template <typename F> bool Guard(F&& f) noexcept
{
    return Application()->Guard(std::forward<F>(f));
}

// The message the general report shows: a "." is added when the text is not empty and its
// last character comes after "." in character order.
QString ErrorBoxText(const QString& message);

} // namespace vcl
