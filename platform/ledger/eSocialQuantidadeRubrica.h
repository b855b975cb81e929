#pragma once
// The reference of a calculated payroll event as the eSocial remuneration
// items carry it (S-1200/S-1202 itensRemun, S-2299/S-2399 detVerbas), and
// back: the event's reference kind (EVENTO.REFEREVENTO) says what the
// stored reference is. Hours are stored as minutes and go out as hours;
// rates (percentages, tax rates) go out as the factor (fatorRubr), never as
// a quantity; days, units and events without kind go out as they are; the
// reference of a value event is not a quantity and is not sent.

namespace pl {

// Reference kinds of EVENTO.REFEREVENTO.
enum TnTipoReferenciaEvento : int {
  trevNenhuma = 0,
  trevHora = 1,        // minutes
  trevValor = 2,
  trevPercentual = 3,
  trevDia = 4,
  trevUnidade = 5,
  trevMedia = 6,       // an average of hours: minutes, as the hours
  trevImposto = 7,     // a tax rate
};

// qtdRubr and fatorRubr of an item; 0 means the tag is left out.
struct TnQuantidadeRubricaeSocial {
  double Qtd = 0;
  double Fator = 0;
};

// The item's quantity and factor from the stored reference (two decimals;
// a factor beyond the layout's 999.99 is left out).
TnQuantidadeRubricaeSocial QuantidadeRubricaeSocial(int tipoReferencia, double referencia);

// The same for an item of the rubric nature `natRubr` (table 3): the 13th
// salary's items (its natures 5001, 5005, 5504, 6001, 6002 and the
// discount of its advance, 9214) hold the twelfths as their reference even
// when the event is priced by value; they go out as the quantity.
TnQuantidadeRubricaeSocial QuantidadeRubricaeSocial(int tipoReferencia, double referencia, int natRubr);

// Whether the rubric nature is one of the 13th salary's, counted in twelfths.
bool NaturezaEmAvos13(int natRubr);

// The stored reference of an item read back (the inverse of the above):
// hours to minutes, the factor for a rate, the quantity otherwise.
double ReferenciaRubricaeSocial(int tipoReferencia, double qtdRubr, double fatorRubr);

}  // namespace pl
