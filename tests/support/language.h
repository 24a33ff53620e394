#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The panel's texts in a language for the scope's lifetime ("ru": the
// source texts).
class Language
{
public:
    explicit Language(const QString &code)
    {
        if (code != QLatin1String("ru") && m_translator.load(QStringLiteral(":/lang/lang/%1.qm").arg(code)))
            QCoreApplication::installTranslator(&m_translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

private:
    QTranslator m_translator;
};
