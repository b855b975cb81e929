#pragma once
// What each stored result read, and whether it still stands. A result (a
// contract's results of a period, a vacation receipt, a termination, a
// contract a monthly period left out for its dismissal, or a contract's
// provision of a month, with the month's results it read) records, in the
// transaction that writes it, what it read: other results (the months of
// its averages, the person's other contract, the month's payroll a
// termination sums, the receipts and the termination a month shows) and
// its inputs (the period, the salary rows, the month's entries, the fixed
// events, the dismissal, its own receipt or termination row, and what the
// calculation's cursors read of the contract for its dates: the leaves, the
// dependants, the admission, the contract's row and type, the person's
// other contracts, another employer's bases; for the 13th, which months of its year had a result, a
// month without one read too; the registry and rules of each event its
// calculation ran or holds, and the rules of those it left out), each as a
// digest of the rows it held then. Staleness is one comparison over the
// stored state (ResultadosDesatualizados): a result is stale when something
// it read now holds other rows or none, or when it read a stale result. A
// digest, not a time stamp: a recalculation that changes nothing leaves
// nothing stale, and two writes in one second are told apart. Unknown is
// stale: a result whose rows are no longer those it recorded (another run
// or a screen rewrote them without recording what they read), or that a
// stopped run wrote without its reads, is stale until calculated again;
// one recorded before the cursors' inputs were kept is, once any of those
// inputs holds rows for it; one with rows and no record of what it read
// (a screen that records none) is, unless written before the database
// recorded reads (an updated database's results: its list stays usable).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
}

enum class TnTipoResultado : int {
  Periodo = 1,        // a contract's results of a calculation period (CALCULOEVENTO, the vacation shares)
  Recibo = 2,         // a vacation receipt (FERIASEVENTO)
  Rescisao = 3,       // a termination or a complement of it (RESCISAOEVENTO)
  ForaDoPeriodo = 4,  // a contract a monthly period left out: dismissed before it
  Provisao = 5,       // a contract's provision of a month (PROVISAO13, PROVISAOFERIAS, PROVISAOFERIASEMDIAS)
};

// A result, or a result read. Its identity: company, contract, kind and its
// own key (the period; the receipt's dates and sequence; the termination's
// complementary number; a provision's month in `DataInicial` and its kind,
// 70 the 13th salary, 71 the vacation, 72 the vacation in days, in `Seq`).
// `Periodo` of a receipt, a termination or a provision is the period whose
// run calculated it (0 when not known): not part of its identity.
struct TnResultado {
  TnTipoResultado Tipo = TnTipoResultado::Periodo;
  int Empresa = 0, Contrato = 0;
  int Periodo = 0;
  pl::TDateTime DataInicial = 0, DataInicialFerias = 0;  // a receipt: acquisition-period and vacation start
  int Seq = 0;  // a receipt's sequence, a termination's complementary number
  bool operator<(const TnResultado& o) const;
  bool operator==(const TnResultado& o) const;
};

// The stored state a result is compared with: the rows of the companies
// read once, on first use, and kept (a calculation reads it once to record
// what its results read and once more, after writing, to name what stands
// no longer). Other companies (an other contract there) load when asked.
class TnEstadoResultados {
 public:
  TnEstadoResultados();
  ~TnEstadoResultados();
  TnEstadoResultados(const TnEstadoResultados&) = delete;
  TnEstadoResultados& operator=(const TnEstadoResultados&) = delete;

  // The digest of the result's own rows ("" when it has none).
  std::string Versao(const TnResultado& r);
  // The digest of its inputs: "P:…;S:…;…", one part per input.
  std::string Entradas(const TnResultado& r);
  // The events the result's rows hold, and the digest of what an event
  // says of its incidences (the bases it enters and how): what the result
  // read of each.
  std::vector<int> Eventos(const TnResultado& r);
  std::string Incidencia(int empresa, int evento);
  // The digest of the rest of an event's registry and of its rules (its
  // limits, rounding, formulas, bases, the kinds of calculation, contract
  // and situation it enters, the company's and the lawsuits' rows of it):
  // what a calculation that ran it read ("-": no such event). A base row
  // counts where its base event took something in the result.
  std::string Cadastro(const TnResultado& r, int evento);
  // The digest of what decides, for each event not in `usados` that the
  // result's calculation asks (one of the kinds of calculation its kind
  // runs) and that could give it something, whether the calculation runs
  // it (its structure and procedure, the kinds of calculation, contract and
  // situation, the selections): what a calculation that looked it up and
  // left it out read. `anterior`: by the rule of the digests an earlier
  // version recorded (which counted any procedure but the launched
  // quantity's as able to give without a launch or a base).
  std::string RegrasDosOutros(const TnResultado& r, const std::set<int>& usados, bool anterior = false);
  // The order the results are calculated in: competence, then within it the
  // advance, the 13th's instalments, vacation receipts, terminations and
  // their complements, the month's payrolls; then the person's calculation
  // order of the contract, the contract and the key. A result reads only
  // results before it, but for a termination's read of LeDepois.
  using TOrdem = std::tuple<pl::TDateTime, int, int, int, int, pl::TDateTime, int>;
  TOrdem Ordem(const TnResultado& r);
  // The competence of a result (its period's; a receipt's vacation start
  // month, a termination's dismissal month, without one).
  pl::TDateTime Competencia(const TnResultado& r);
  // "o período 2 (folha mensal de 06/2025) do contrato 1", "o recibo de
  // férias de 01/07/2025 (período aquisitivo de 01/02/2024) do contrato 1",
  // "a rescisão do contrato 3": a result as the clerk reads it.
  std::string Descrever(const TnResultado& r);

  // What the rules of the calculation ask about the stored state.
  struct TPeriodo {
    int Codigo = 0, Tipo = 0;
    pl::TDateTime Compet = 0, Inicio = 0, Fim = 0, Pgto = 0;
    int Dissidio = 0;  // the collective agreement of its period (CODIGOSINDDISSIDIOEMP; 0: none)
  };
  struct TRecibo {
    TnResultado Chave;  // kind Recibo
    pl::TDateTime Fim = 0, Pgto = 0;
    int TipoRecibo = 0;
  };
  struct TRescisao {
    int Contrato = 0, Complementar = 0;
    pl::TDateTime Data = 0, Pgto = 0;
    int Tipo = 0;  // TIPORESCISAO
  };
  struct TContrato {
    int Ordem = 0;
    pl::TDateTime Admissao = 0, Demissao = 0;
    std::string Cpf;
  };
  const std::map<int, TPeriodo>& Periodos(int empresa);
  const TPeriodo* Periodo(int empresa, int codigo);
  const std::vector<TRecibo>& Recibos(int empresa);
  const std::vector<TRescisao>& Rescisoes(int empresa);
  // The receipt or the termination row of a result (nullptr: none).
  const TRecibo* ReciboDe(const TnResultado& r);
  const TRescisao* RescisaoDe(const TnResultado& r);
  const TContrato* Contrato(int empresa, int contrato);
  // The periods holding results of the contract (events or vacation shares).
  std::vector<int> PeriodosComResultado(int empresa, int contrato);
  // The monthly periods of the contract showing a share of the receipt.
  std::vector<int> PeriodosComParte(const TnResultado& recibo);
  // The person's other contracts the calculation reads beside `contrato`
  // (the "other contract" rows and the multiple employments of its CPF in
  // the company): company and contract.
  std::vector<std::pair<int, int>> OutrosContratos(int empresa, int contrato);
  // What the result reads of those contracts, as stored now: their results
  // paid in its payment month or of its month that come before it in the
  // order of calculation (the person's order within one step), less those
  // that read it after it (LeDepois). Empty when they hold none: a read of
  // nothing, told apart from what comes later.
  std::vector<TnResultado> DosOutrosContratos(const TnResultado& r);
  // Whether `contrato` registers (eo, ko) as its other contract and (eo, ko)
  // registers it not (no multiple employment of either).
  bool UmSentido(int empresa, int contrato, int eo, int ko);
  // Whether `leitor` reads `lido` though `lido` comes after it in the order:
  // a termination takes the month of its competence of the contract it
  // registers one way (one INSS ceiling), calculated before or after it;
  // that month reads nothing of it. So do the advance and the 13th the
  // termination of their month of the contract they register one way.
  bool LeDepois(const TnResultado& leitor, const TnResultado& lido);
  // Those results as stored now (empty: none yet, a read too).
  std::vector<TnResultado> DosOutrosContratosDepois(const TnResultado& r);
  // What a provision reads of the contract's results: those of its month
  // (the month's payrolls, the receipts whose vacation touches it, the
  // termination of the month), as stored now, and the provision of the
  // month before, of its kind, whose balances it starts from.
  std::vector<TnResultado> DaProvisao(const TnResultado& provisao);
  // Every result of the company with rows stored, of the kinds whose
  // calculation records what it read (the periods' by the period's run).
  std::vector<TnResultado> ResultadosGravados(int empresa);
  // Whether a result with rows and no record of what it read was written
  // before the database recorded reads: on a database updated from a schema
  // without them (its SCHEMAVERSAO tells when the update came), a period's
  // results, a receipt or a termination whose rows were all stamped before
  // it, or carry no stamp when the default that stamps them came with that
  // update (every row is stamped since); never on one made with them.
  bool AntesDasLeituras(const TnResultado& r);
  // How many of the company's results the last check took for fresh while
  // their record leaves out inputs it compares now (recorded by an earlier
  // version, or before the database recorded reads): what changed in those
  // since is not seen in them until they are calculated again.
  int NaoComparados(int empresa);
  void ContarNaoComparados(int empresa, int quantos);
  // A part of its inputs as an earlier version recorded it ('T': the RAT
  // and FAP of every establishment of the company), to compare what it
  // recorded so.
  std::string ParteAnterior(const TnResultado& r, char parte);

 private:
  // The parts of the inputs the calculation's cursors read beside the
  // period's own rows: leaves, dependants, the admission, the person's other
  // contracts, another employer's bases, the 13th's months ("" for none).
  std::string EntradasLidas(const TnResultado& r);
  struct TEmpresa;
  TEmpresa& Da(int empresa);
  void LerCadastros(int empresa);
  void LerFontesDosEventos(TEmpresa& e, int empresa);
  // What can give a result's events a value: the events in its rows, those
  // launched for it, both, the events of its contract's results up to it.
  struct TFontes {
    std::set<int> Linhas, Lancados, Fontes, DoContrato;
  };
  const TFontes& FontesDo(const TnResultado& r);
  std::map<int, std::unique_ptr<TEmpresa>> empresas_;
  bool tAnterior_ = false;  // EntradasLidas' part T as an earlier version's
};

// Records what each result read, replacing what it read before: for each
// result, its own digest and its inputs', and every result read that comes
// before it in the calculation order, or that is the person's other
// contract's of the same step (the two are calculated together), or that it
// reads after it (LeDepois); the others are left out (a result reads nothing
// else calculated after it), and so is what reads it after it. In the
// caller's transaction.
// A query of the contract's calculation on tables the inputs' parts do not
// hold (TabelasLidas' part "E"): its text and values, run again to compare.
struct TnConsultaLida {
  std::string Texto;
  std::vector<pl::Variant> Valores;
  bool operator<(const TnConsultaLida& o) const;
};
struct TnLeiturasDoResultado {
  TnResultado Resultado;
  std::vector<TnResultado> Lidos;
  // Recorded with what they found when the result is (a digest of the rows,
  // as a set unless the statement orders them).
  std::vector<TnConsultaLida> Consultas = {};
  // The events its calculation looked up, each with what the event's rules
  // said (0 run without asking them, 1 kept out, 2 let in); the events its
  // rows hold are read too.
  std::map<int, int> Eventos = {};
};
void GravarLeituras(TnEstadoResultados& estado, const std::vector<TnLeiturasDoResultado>& leituras);
// Forgets what the results read (taken away with nothing in their place).
void RemoverLeituras(const std::vector<TnResultado>& resultados);
// The run of `periodo` writing the contract's results, in their
// transaction: until it records what they read (GravarLeituras, or
// DesmarcarLeiturasPendentes), the mark names them, so that a run stopped
// after them leaves them stale, not unknown.
void MarcarLeiturasPendentes(int empresa, int contrato, int periodo);
void DesmarcarLeiturasPendentes(const std::vector<std::pair<int, int>>& contratos, int periodo);
// Results a run wrote into without calculating them (the person's other
// contract, whose tax rows take the sum): what they read stands as it was,
// so they are still judged by it; only their own digest follows the rows
// now stored. In the caller's transaction.
void SeguirVersao(TnEstadoResultados& estado, const std::vector<TnResultado>& resultados);

// "provisão de 13º salário de 07/2025" (70), "provisão de férias de …" (71),
// "provisão de férias em dias de 07/2025 a 09/2025" (72): a provision's
// months as the list and the provision screens name them.
std::string DescreverProvisao(int tipoCalc, pl::TDateTime de, pl::TDateTime ate = 0);

// A result that no longer stands, and why, in the clerk's words.
struct TnResultadoDesatualizado {
  TnResultado Resultado;
  int TipoCalc = 0;  // its period's kind
  pl::TDateTime Compet = 0, Pgto = 0;
  std::vector<std::string> Motivos;
};

// Every stale result of the company, in the order to calculate them again.
std::vector<TnResultadoDesatualizado> ResultadosDesatualizados(int empresa,
                                                               TnEstadoResultados* estado = nullptr);

// The companies' stale results, told in `aviso` under one title, each with
// the command that calculates it again; nothing when none is stale.
// Returns how many were told.
int AvisarResultadosDesatualizados(const std::vector<int>& empresas, pl::TnAviso& aviso,
                                   TnEstadoResultados* estado = nullptr);

// The line of one stale result (or of a run of them of one period) as the
// notice and the screen give it: "período 14 (folha mensal de 03/2026),
// contrato 2: … Calcule de novo: TnmoxDPCalculo --selecao CodigoEmpresa=1
// --selecao CodigoPerCalculo=14 Funcs=2".
std::vector<std::string> LinhasResultadosDesatualizados(const std::vector<TnResultadoDesatualizado>& d,
                                                        TnEstadoResultados* estado = nullptr);

// The readers that hand results out (the apuração, the closing, the eSocial
// generation, the bank and accounting exports, the provisions) take them
// through this one call: the stale results of the companies whose
// competence is `compet` (to `ate`, for a run of months) or that are paid in
// those months (`periodo` above 0: only those of that period); a refusal
// naming each, with the road, or "" when none is stale. `leitor` is the
// reader's subject ("A apuração dos impostos e contribuições de 06/2025").
// A provision run (`provisao` its kind, 70, 71 or 72) also takes the stale
// provisions of that kind its first month starts from: the month before's,
// and the stale ones before it that each read.
std::string RecusaResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                           const std::string& leitor, int periodo = 0, pl::TDateTime ate = 0,
                                           int provisao = 0);
// Raises that refusal when some input is stale.
void RecusarResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                     const std::string& leitor, int periodo = 0, pl::TDateTime ate = 0,
                                     int provisao = 0);
// The same for a selection of companies ("1;2", "1..3").
void RecusarResultadosDesatualizados(const std::string& empresas, pl::TDateTime compet,
                                     const std::string& leitor, int periodo = 0, pl::TDateTime ate = 0,
                                     int provisao = 0);
// The same stale inputs named in `aviso` instead, for a reader that goes on
// (what it hands out of them is named again, to be made anew, once they are
// calculated: the debits, the eSocial events): one title, one line each. How
// many were named.
int NomearResultadosDesatualizados(const std::vector<int>& empresas, pl::TDateTime compet,
                                   const std::string& leitor, pl::TnAviso& aviso, int periodo = 0,
                                   pl::TDateTime ate = 0);
int NomearResultadosDesatualizados(const std::string& empresas, pl::TDateTime compet,
                                   const std::string& leitor, pl::TnAviso& aviso, int periodo = 0,
                                   pl::TDateTime ate = 0);

// What the list makes of each table the calculation reads (a contract's
// rows, the company's, the system's): for each kind of result, the parts of its inputs'
// digest that hold the table's rows ("S"; "ICD": any of them), "=" when its
// rows are results, read by their own digest, "-" when they are no input of
// it, "?" when they are an input the list does not record yet, "E" when
// the calculation's own queries of them (those that read only such tables)
// are recorded with the result and run again to compare, "G" when they are
// the events' registry and rules (read rows of each event the result used,
// and one of what kept out the others its calculation looked up); `Porque` says why
// for "-", what for "?", and for "E" what changed, as the list says it.
struct TnTabelaLida {
  const char* Tabela;
  const char* Periodo;
  const char* Recibo;
  const char* Rescisao;
  const char* Porque;
};
const std::vector<TnTabelaLida>& TabelasLidas();

// The contract's records ("E") that only an event of one procedure takes a
// value from: the health plan's (68) and the transport voucher's (57). Every
// run's cursors read them, but a result of a kind of calculation without
// such an event reads nothing of them. 0 for the others.
int ProcedimentoDoCadastro(const std::string& tabela);

// For a provision, where it differs from the period's column (or the table
// is read by provisions alone): the parts of its inputs' digest, "=", "-",
// "E" or "?", as above.
struct TnTabelaLidaPelaProvisao {
  const char* Tabela;
  const char* Parte;
  const char* Porque;
};
const std::vector<TnTabelaLidaPelaProvisao>& TabelasLidasPelasProvisoes();
