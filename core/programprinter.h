#pragma once

class QPrinter;

// The one printer of the program: the printer set-up changes it and printing uses it, so the
// paper and printer chosen once hold for the rest of the run. With no printer installed it
// writes a PDF file.
QPrinter &ProgramPrinter();
