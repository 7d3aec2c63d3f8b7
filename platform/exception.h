#pragma once

#include <QString>

#include <exception>

// Base of the errors the programs raise and let travel to the application object, which
// shows Message in the error box ("Chyba") and goes on (see TApplication::notify).
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : Message(std::move(message)), m_utf8(Message.toUtf8()) {}
    const char *what() const noexcept override { return m_utf8.constData(); }

    QString Message;

private:
    QByteArray m_utf8;
};

// A text that is no number or no colour ("'%s' is not a valid integer value").
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A configuration file that could not be written ("Unable to write to %s").
class EIniFileException : public Exception
{
public:
    using Exception::Exception;
};

// A registry key or value that could not be read or written.
class ERegistryException : public Exception
{
public:
    using Exception::Exception;
};
