#pragma once
// Whether an event type is an earning or a deduction, for the provisions.

// Earnings (1) and deductions (3).
inline bool EhProventoDesconto(int tipoEvento) { return tipoEvento == 1 || tipoEvento == 3; }
