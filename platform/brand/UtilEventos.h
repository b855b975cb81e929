#pragma once
// Small rules on events shared by the calculation and the reports.
#include <string>
#include <string_view>

namespace pl {

// An absence structure: the events of group "02.07" (absences and lateness).
bool EstruturaDeFalta(std::string_view estrutura) noexcept;

// A value that cannot be negative: a negative value gives 0.
double ValidarValorNegativo(double valor) noexcept;

// The name of an event kind (EVENTO.TIPOEVENTO) as the grids show it:
// 1 "Provento", 2 "Vantagem", 3 "Desconto", 4 "Outros", 5 "Outros
// Proventos", 6 "Outros Descontos", 7 "Bases Rescisão"; "" for another kind.
std::string GetValueTipo(int tipoEvento);
// The text of an event's base: an amount with two decimals ("1.234,56").
// The procedure, cash-shortfall type, structure, reference kind and hour
// settings are taken for the callers' sake: a base is always an amount.
std::string GetBaseEvent(int codigoProced, int tipoQuebraCaixa, double base, std::string_view estrutura,
                         int referEvento, std::string_view codigoHora, std::string_view horaCent, bool arredonda);

}  // namespace pl
