#pragma once

// The content rules for question-bank files, beyond what the program needs to load them: a bank
// must load in every window that reads it, and every entry must be fit to be asked.
//
// Rules for a question text that starts with a digit: the digit is a type code (multiple-choice
// play cuts it off, self-graded play rejects 1, lists the choices for 2 and 4, shows panel A for
// 3). Only 1 to 4 have a use, and the code is written right before the text, so a digit followed
// by a blank or another digit ("1 Nephi", "12 tribes") is text that would lose its first
// character: it must be reworded.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korvel::test {

// Every problem found in one bank file, one line each; empty when the file is fine.
QStringList CheckBankFile(const QString& fileName, const QByteArray& bytes);

// Quoting as the files are written: a quoted field is followed only by blanks and then a comma or
// a line end; an unquoted field holds no double quote; no field spans lines.
QStringList CheckQuoting(const QByteArray& bytes);

// Every bank file name the windows read.
QStringList KnownBankFiles();

} // namespace korvel::test
