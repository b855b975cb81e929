#pragma once
// Rules of the persistence of staged S-1200 remunerations that need no
// screen: the payment-day parameters, the calculation type of an item, the
// payment date of an item without an S-1210 date, the items query, the
// hour references and the grouping of the items into calculation periods
// with the amounts of one contract and event summed.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// The four payment-day parameters, in the order they are checked.
struct TnDiasPagtoRemuneracao {
  std::string DecimoIntegral, DecimoAdiantamento, AdiantamentoSalario, PLR;
};

// The message of the first parameter that is empty or not a day from 1 to
// 31, or "" when all four are good.
std::string ValidarDiasPagamento(const TnDiasPagtoRemuneracao& dias);

// The same in that order, but a parameter is required only when a staged
// item takes its day (its calculation type, 21, 20, 8 or 12, is in
// `tipos`): a file set without a 13th salary asks no 13th day. A day given
// and not from 1 to 31 is refused all the same.
std::string ValidarDiasPagamento(const TnDiasPagtoRemuneracao& dias, const std::set<int>& tipos);

// Calculation type of an item of another sender's file: 21 for an annual
// apuração, then by the rubric's nature 5501 -> 8, 5504 -> 20, 1300 -> 12,
// anything else 1.
int TipoCalculoRemuneracao(int indApuracao, int natRubr);

// The calculation period that an ideDmDev of the system's own form
// "<period>-<contract>" names; 0 when the text has another form.
int PeriodoDoIdeDmDev(const std::string& ideDmDev);

// Calculation type of a demonstrative: for an annual apuração the 13th
// salary's instalment (20 or 21) its ideDmDev names, else 21; else the
// type of the calculation period its ideDmDev names (`tipoPeriodoNomeado`,
// 0 when it names none of the demonstrative's competence, or a termination);
// only without one, as another sender's file, by the rubric's nature.
int TipoCalculoDemonstrativo(int indApuracao, int tipoPeriodoNomeado, int natRubr);

// The reference of an item in its event's own form, by the event's
// reference kind (REFEREVENTO of EVENTO): an hour event keeps minutes
// (qtdRubr counts hours: in hundredths of an hour when `horaCentesimal`,
// rounded to the whole minute, else hours and minutes, as MontarTipoData
// reads them); a percentage event
// the rate (fatorRubr, or qtdRubr when the item has no factor or a factor 0); every other
// kind (days, quotas, units) the quantity as it is.
double ReferenciaDoItem(int referEvento, double qtdRubr, bool temFator, double fatorRubr, bool horaCentesimal);

// The day parameter of a calculation type (type 1 and any other: 5).
int DiaPagamentoDoTipo(const TnDiasPagtoRemuneracao& dias, int tipo);

// The first day of a competence text "YYYY-MM" (trimmed); 0 when it is not
// a month.
pl::TDateTime CompetenciaDoTexto(const std::string& perApur);

// The payment date of an item without a staged one: the day of its type in
// the competence's month, or the month's last day when the month is shorter.
// 0 when the competence text is not a month.
pl::TDateTime DataPagamentoSemS1210(const std::string& perApur, int dia);

// The items query of a company (its only parameter :PCODIGOEMPRESA): every
// staged rubric item of the company's S-1200 events with its contract
// (by eSocial registration, or by the CPF base and category when the item
// has none), its rubric relation and the S-1210 date of its demonstrative.
std::string SelectItensRemuneracao();

// The hour text of a reference ("8:30", or "8:50" in hundredths of an hour)
// as minutes, the unit in which an hour event's reference is held: kind 4
// reads hours and minutes (the minutes padded to two digits, below 60),
// kind 6 hours and hundredths. Raises "Referência inválida: <texto>" on a
// text that is not such a number.
double MontarTipoData(int tipo, const std::string& texto);

// One staged item ready to be posted.
struct TnItemRemuneracao {
  int Empresa = 0, Contrato = 0, Tipo = 0, Evento = 0, IndApuracao = 0, TpInsc = 0, Status = 0, Versao = 0;
  std::string PerApur;           // treated: "YYYY-MM" (annual: "YYYY-12")
  std::string PerApurOriginal;   // as staged
  pl::TDateTime DataPgto = 0;    // S-1210 date, or built from the parameters
  double Qtd = 0, Valor = 0;
  bool TemFator = false;
  double Fator = 0;
  // Its demonstrative names a calculation period of this payroll (a file
  // of the system's own, whose hours come in hundredths of an hour).
  bool Proprio = false;
  std::string IdEvento, CpfTrab, IdeDmDev, NrInsc, CodRubr, CodLotacao, Matricula, IdeTabRubr, NrRecibo;
  std::int64_t CodigoTransacao = 0;  // already stored in the staged event
};

// A calculation period: company, type and competence text.
using TnChavePeriodoRemuneracao = std::tuple<int, int, std::string>;

// The items of the run by calculation period, each period's items ordered
// by payment date and contract; an item joined twice (two S-1210 payments of
// its demonstrative) is kept once, with its earliest payment date.
std::map<TnChavePeriodoRemuneracao, std::vector<TnItemRemuneracao>> AgruparItensRemuneracao(
    std::vector<TnItemRemuneracao> itens);

// The amounts of one contract and event of a period, summed over its items.
struct TnSomaEvento {
  int Contrato = 0, Evento = 0;
  double Referencia = 0, Valor = 0;
};

class TnSomasEventos {
 public:
  void Somar(int contrato, int evento, double referencia, double valor);
  // In the order the pairs first appeared.
  const std::vector<TnSomaEvento>& Somas() const { return somas_; }

 private:
  std::map<std::pair<int, int>, size_t> indice_;
  std::vector<TnSomaEvento> somas_;
};

}  // namespace staffdesk
