// The File menu's print commands: Print Preview and Preview First/Second/Third, Print
// Result and Print First/Second/Third, and Print Setup. The printer and page settings
// are restored from "PrintSettings" before each print and preview, so what a preview
// shows is what prints; Print Setup stores them back.
#pragma once

class ZandolinXFrame;

void BindPrintCommands(ZandolinXFrame& frame);

// The print dialog's page range and copies: the first failing check says why and
// answers false.
bool ValidatePrintResult(int from, int to, int copies);
