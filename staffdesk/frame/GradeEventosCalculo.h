#pragma once
// The grid of a contract's calculated events, its footer of tax bases and
// totals, and the list of the contracts of a period with its four orders:
// what the agreement calculation checks and the calculation event sheet show
// the same way.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/brand/UtilEventos.h"
#include "platform/core/Variant.h"

class TmoxOMascEvento;

namespace pl {
class TnClientDataSet;
class TnDMDovodOroza;
}  // namespace pl

namespace staffdesk {

// One calculated event row (the "ce" columns of the event queries, with the
// event's own columns).
struct TnLinhaEventoCalculo {
  int CodigoFuncContr = 0;
  int CodigoEvento = 0;
  int CodigoPerCalculo = 0;  // 0 when the cursor has no such column
  bool TemPeriodo = false;
  double Base = 0, Refer = 0, Valor = 0;
  std::string Descr;  // with " - " and the class type for teacher rows
  std::string CodigoEstrut;
  int TipoEvento = 0, CodigoProced = 0, ReferEvento = 0;

  static TnLinhaEventoCalculo Ler(const pl::TnClientDataSet& cursor);
};

// --- grid rows --------------------------------------------------------------------------

// Structures listed even with a value of 0.
bool EstruturaListadaSemValor(std::string_view estrutura);
// Whether the row enters the grid: a value above 0 or a structure listed
// without value, and an event below 5000 (the closing events hold totals).
bool EntraNaGrade(double valor, std::string_view estrutura, int codigoEvento);
// The structures the draft check never lists (tax bases, deductions and
// other totals).
bool EstruturaListadaNoRascunho(std::string_view estrutura);

// The event type's name and the base's text come from the brand library.
using pl::GetBaseEvent;
using pl::GetValueTipo;

// The fields of the grid: event, description, type, base, reference,
// earnings and deductions; with `mensal`, the base, reference, earning and
// deduction of the earlier calculations before those of the complement.
void CriarCamposGradeEventos(pl::TnClientDataSet& grade, bool mensal);
// Appends the row's event, kind, description, formatted base and
// reference and its value to the grid (Post left to the caller).
void AdicionarLinhaGrade(pl::TnClientDataSet& grade, const TnLinhaEventoCalculo& linha, TmoxOMascEvento& mascara,
                         int tipoQuebraCaixa, std::string_view horaCent, bool arredonda);
// The value into the earning column (types 1, 2, 4, 5) or the deduction
// column (3, 6), clearing the other; neither for other types.
void GravarValorPorTipo(pl::TnClientDataSet& grade, int tipoEvento, double valor, std::string_view campoProvento,
                        std::string_view campoDesconto);

// --- totals -------------------------------------------------------------------------------

enum class TnMembroTotal {
  Proventos,
  Descontos,
  Liquido,
  BaseInssNor,
  BaseInssNor2,
  BaseInssDec,
  BaseFgtsNor,
  BaseFgtsDec,
  BaseIrrfNor,
  BaseIrrfFer,
  BaseIrrfDec,
  BaseIrrfLucro,
  DependIR,
  DependIRVlr,
  SalBase,
};
constexpr int kMembrosTotais = 15;
std::string_view NomeMembro(TnMembroTotal m);

// The totals document a web page asks for: members in order, numbers while
// the rows are summed, display texts after formatting.
class TnDocumentoTotais {
 public:
  void Add(std::string nome, pl::Variant valor) { membros_.emplace_back(std::move(nome), std::move(valor)); }
  const std::vector<std::pair<std::string, pl::Variant>>& Membros() const { return membros_; }
  // Null when absent.
  pl::Variant Valor(std::string_view nome) const;
  // {"AProventos":"1.234,56",...}
  std::string Json() const;

 private:
  std::vector<std::pair<std::string, pl::Variant>> membros_;
};

// Sums a contract's event rows into the footer's bases and totals.
class TnTotaisEventosCalculo {
 public:
  // All members 0, no profit-sharing event.
  void Zerar();
  // One row, first by event code (5002 base salary, 5020 net pay and
  // dependants, 5021/5022 earnings, 5023 deductions), then by structure.
  // `tipoSalario`: the contract's salary type; `comIrrf`: the income-tax
  // bases count (the draft check has none).
  void Acumular(const TnLinhaEventoCalculo& linha, int tipoSalario, bool comIrrf);
  // The deduction per dependant of the net pay's period (asked at 5020).
  std::function<double()> DeducaoPorDependente;
  // The deductions taken from the normal and 13th-salary income-tax bases.
  std::function<double()> DeducoesBaseIRRFNormal, DeducoesBaseIRRF13;

  double Valor(TnMembroTotal m) const { return valores_[static_cast<int>(m)]; }
  bool PossuiEventoPLR() const { return possuiPLR_; }
  // The display text of a member ("#,##0.00"; the normal INSS base adds the
  // second INSS base; the profit-sharing base is 0 without a profit-sharing
  // event; the dependants "0").
  std::string Texto(TnMembroTotal m) const;
  // The document of these members, each named `prefixo` + its name;
  // `formatado`: display texts instead of numbers.
  TnDocumentoTotais Documento(std::span<const TnMembroTotal> membros, std::string_view prefixo,
                              bool formatado) const;

 private:
  double valores_[kMembrosTotais] = {};
  bool possuiPLR_ = false;
};

// The footer controls and the member each shows.
struct TnCampoRodape {
  const char* Controle;
  TnMembroTotal Membro;
};
// The full footer (income tax, INSS, FGTS, dependants and totals).
std::span<const TnCampoRodape> RodapeCompleto();
// The footer without income tax and dependants.
std::span<const TnCampoRodape> RodapeSemIrrf();

// --- contracts of a period --------------------------------------------------------------------

// The contracts calculated in a period, kept in one of four orders:
// 1 contract, 2 branch + contract, 3 name, 4 branch + name.
class TnListaContratosPeriodo {
 public:
  TnListaContratosPeriodo();
  ~TnListaContratosPeriodo();

  // Reads (or reads again) the contracts of the period.
  void Buscar(int empresa, int periodo);
  // The stored query of the list (parameters period, company; columns
  // CODFUNC, NOMEFUNC, CODIGOESTAB, DATALOCAL): by default the contracts
  // of the period's employee list.
  void SetConsulta(std::string nome) { consulta_ = std::move(nome); }
  bool Existe() const { return lista_ != nullptr; }
  pl::TnClientDataSet* Lista() const { return lista_.get(); }
  // Re-indexes by the order and stands on the key (contract, branch, name);
  // on the first row when no row matches.
  void Reordenar(int ordem, int contrato, int filial, const std::string& nome);
  // The current row's contract; 0 when the list is empty.
  int ContratoAtual() const;
  // One row back or forward in the current order (stays at the ends).
  void Mover(bool proximo);
  // The nearest listed contract not above (previous) or not below (next)
  // `contrato`; 0 when none.
  int Vizinho(bool proximo, int contrato);
  // Stands on the contract with the key of the current order; false (and
  // the list stays) when it is not listed.
  bool Posicionar(int contrato);
  // The listed name of the contract ("" when not listed).
  std::string Nome(int contrato);
  int Ordem() const { return ordem_; }

 private:
  pl::TnClientDataSet& Clone();
  bool IrParaChave(int contrato, int filial, const std::string& nome);

  std::unique_ptr<pl::TnClientDataSet> lista_, clone_;
  std::string consulta_ = "ConferenciaDissidio01";
  int ordem_ = 1;
};

}  // namespace staffdesk
