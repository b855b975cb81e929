/*
 * Builds small client data sets from a few values and places them in a TCalculoContainer, so that
 * the pre-calculation can run on one known employee and period. Columns are matched by position as
 * well as by name, so the order of names and values in each builder is part of its contract. A
 * test constructs a TCenario, replaces the cursors it wants to vary, calls Preparar and then calls
 * the pre-calculation through Pre(). The container is the shared state: it holds the cursors that
 * Preparar and the later steps work on. Times of day and work loads are whole minutes.
 */
#pragma once
// The container's cursors that the pre-calculation reads, in the layouts of
// their loaders, for the pre-calculation tests: one company (1) and one
// contract (7), a week schedule and its time tables.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste_precalculo {

using pl::EncodeDate;
using pl::Variant;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

// The builders write these two codes into their key columns and TCenario sets the same codes on
// the container. A row keyed with other values belongs to a different employee, which
// TAfastamento::Funcionario allows on purpose.
inline constexpr int kEmpresa = 1;
inline constexpr int kFunc = 7;

// Columns C0..C(n-1), named where given, with one row of the values given.
inline std::unique_ptr<pl::TnClientDataSet> Largo(int n, const std::map<int, TColuna>& nomeadas,
                                                  const std::map<int, Variant>& valores,
                                                  const std::string& indice = {}) {
  // A column without a name still has to exist, because it keeps the later ones at their
  // positions. It is called C plus its index, so with n = 13 and no name for 9 that column is C9.
  std::vector<TColuna> colunas;
  for (int i = 0; i < n; ++i) {
    auto it = nomeadas.find(i);
    colunas.push_back(it != nomeadas.end() ? it->second : TColuna{"C" + std::to_string(i)});
  }
  // Columns without a value hold 0, not null. A test that needs a null must pass an empty Variant
  // for that column.
  std::vector<Variant> linha(n, Variant(0));
  // The keys must lie between 0 and n - 1, since the row is indexed without a range check.
  for (const auto& [i, v] : valores) linha[static_cast<std::size_t>(i)] = v;
  // Text columns left without a value get an empty string in place of the numeric 0 set above. The
  // count test keeps a text that the caller did supply.
  for (int i = 0; i < n; ++i)
    if (colunas[static_cast<std::size_t>(i)].Tipo == pl::ftString && valores.count(i) == 0)
      linha[static_cast<std::size_t>(i)] = "";
  return Cursor(colunas, {linha}, indice);
}

// Company payroll configuration in the loader's column order.
inline std::unique_ptr<pl::TnClientDataSet> CfgEmpresa(const std::map<std::string, int>& valores) {
  // The position in this list is the column number, so a name may not be moved or inserted midway
  // without shifting the rest. SEPARARFERIASIND, for instance, is column 28.
  static const char* const nomes[] = {
      "CODIGOEMPRESA",    "PAGAFERIADO",       "PERDEDSRFALTAS",       "PGTOADMMENS",
      "HORASNOT5230",     "ESCALAMENSALHOR",   "VACINFREQ",            "SEPDSRMENS",
      "FOLHAHORADIA",     "VALORARRED",        "UTILVALETRANSP",       "UTILRATEIO",
      "RATEIOGERENCIAL",  "PERCPIS",           "SALFAMADMDEM",         "UTILCALCPROF",
      "CALCULOFALTAS",    "HORANORMALCRITRAT", "UTILREFEICAO",         "PGTOFOLHAMENSALADTO",
      "PGTODEMMENS",      "FORMAGERACAODARF",  "SEPDSRHRMENSFER",      "CODIGOANUIDADE",
      "SISTEMAANUIDADE",  "ANUIDADETEMPOSERVICO", "NOMEEMPRESA",       "SEPARARHORASAPT",
      "SEPARARFERIASIND", "PAGAFASTMENSALISTA", "GERARDEBITOFOLHACTR", "ESCALAMENSALPROF",
      "UTILBENEFICIO",    "CODIGOASSIDUIDADE", "UTILFAIXAREMUN",       "UTILOBRATOMADORTABFERIADO",
      "PAGASALFAMINTERMITENTE", "FORMACALCTROCAESCALAMES"};
  std::map<int, TColuna> colunas;
  std::map<int, Variant> linha{{0, kEmpresa}};
  int i = 0;
  for (const char* nome : nomes) {
    colunas[i] = {nome};
    // The lookup goes from the list to the caller's map. A misspelt key in valores is therefore
    // never found and raises no error; the intended column just stays 0.
    auto it = valores.find(nome);
    if (it != valores.end()) linha[i] = it->second;
    ++i;
  }
  return Largo(i, colunas, linha, "CODIGOEMPRESA");
}

// The employee in the loader's layout: 4 DataAdm, 11 FormaCalculo, 12 CATEGESOCIAL.
inline std::unique_ptr<pl::TnClientDataSet> Funcionario(pl::TDateTime admissao, int formaCalculo = 0,
                                                        int categoria = 101) {
  // The company and contract codes are in columns 1 and 2 here, not 0 and 1 as in most of the
  // other builders. Column 9, the experience contract days, stays 0.
  return Largo(13,
               {{1, {"CodigoEmpresa"}}, {2, {"CodigoFuncContr"}}, {4, {"DataAdm", pl::ftDateTime}},
                {11, {"FormaCalculo"}}, {12, {"CATEGESOCIAL"}}},
               {{1, kEmpresa}, {2, kFunc}, {4, D(admissao)}, {11, formaCalculo}, {12, categoria}});
}

// Salary kind: 1 monthly-paid, 5 hourly-paid.
inline std::unique_ptr<pl::TnClientDataSet> Salario(int tipoSalario) {
  return Largo(3, {{0, {"CodigoEmpresa"}}, {1, {"CodigoFuncContr"}}, {2, {"TipoSalario"}}},
               {{0, kEmpresa}, {1, kFunc}, {2, tipoSalario}});
}

// Union agreement: 1 night start, 2 night end, 4 allowances by hours,
// 84 night-continuation code, 118 limit time.
inline std::unique_ptr<pl::TnClientDataSet> Sindicato(int inicioNoturno, int fimNoturno,
                                                      const std::string& continua = "0", int limite = 0) {
  // The night limits are minutes after midnight: 1320 is 22:00 and 300 is 05:00, so the start is
  // greater than the end when the night crosses midnight. The width of 121 leaves room for column
  // 118.
  return Largo(121, {{84, {"CONTINUANOTURNO", pl::ftString}}},
               {{1, inicioNoturno}, {2, fimNoturno}, {84, continua}, {118, limite}});
}

// Schedule history: company, employee, start date, schedule.
inline std::unique_ptr<pl::TnClientDataSet> FuncEscala(const std::vector<std::pair<pl::TDateTime, int>>& linhas) {
  std::vector<std::vector<Variant>> l;
  for (const auto& [inicio, escala] : linhas) l.push_back({kEmpresa, kFunc, D(inicio), escala});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDateTime}, {"CODIGOESCALA"}}, l,
                "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
}

// A day of a schedule.
struct TDiaEscala {
  // The default loads agree with each other: 13200 minutes a month (220 hours) over 30 days give
  // 440 a day. A test that changes one, such as 480 a day, does not change the other.
  int Escala = 1;
  pl::TDateTime Data = 0;
  int Horario = 1;
  int CargaMensal = 13200;
  int CargaDiaria = 440;
  int TabelaFeriado = 0;
  int CodigoTabFeriado = 0;
  int Turno = 1;
};

// Turns each day into one row in the order of the column list below, which differs from the field
// order of TDiaEscala: Horario goes after the holiday columns. The weekly load and CodigoSelecao
// are fixed at 0.
inline std::unique_ptr<pl::TnClientDataSet> Escala(const std::vector<TDiaEscala>& dias) {
  std::vector<std::vector<Variant>> l;
  for (const auto& d : dias)
    l.push_back({d.Escala, D(d.Data), d.CargaMensal, 0, d.CargaDiaria, d.TabelaFeriado, d.CodigoTabFeriado, d.Horario,
                 d.Turno, 0});
  return Cursor({{"CodigoEscala"}, {"Data", pl::ftDateTime}, {"CargaHorMensal"}, {"CargaHorSemanal"},
                 {"CargaHorDiaria"}, {"TabelaFeriado"}, {"CodigoTabFeriado"}, {"CodigoHorario"}, {"Turno"},
                 {"CodigoSelecao"}},
                l, "CodigoEscala;Data");
}

// A week cycle from a Monday: time table 1 Monday to Friday, 2 Saturday
// (day off), 3 Sunday (weekly rest).
inline std::vector<TDiaEscala> Semana(int escala, pl::TDateTime segunda, int cargaMensal = 13200,
                                      int cargaDiaria = 440) {
  std::vector<TDiaEscala> dias;
  for (int i = 0; i < 7; ++i) {
    TDiaEscala d;
    // The time table depends on the offset i and not on the real weekday, so segunda must be a
    // Monday. From 2024-01-01, offsets 0 to 4 get table 1, Saturday the 6th gets 2 and Sunday the
    // 7th gets 3.
    d.Escala = escala;
    d.Data = segunda + i;
    d.Horario = i < 5 ? 1 : (i == 5 ? 2 : 3);
    d.CargaMensal = cargaMensal;
    d.CargaDiaria = cargaDiaria;
    dias.push_back(d);
  }
  return dias;
}

// A time-table interval: table, sequence, kind, entry, exit.
struct TIntervalo {
  int Horario;
  int Seq;
  int Tipo;
  int Entrada;
  int Saida;
};

// A time table with a break takes several rows with the same Horario and different Seq, the pair
// that forms the index. The three break columns at the end are always 0.
inline std::unique_ptr<pl::TnClientDataSet> Horario(const std::vector<TIntervalo>& intervalos) {
  std::vector<std::vector<Variant>> l;
  for (const auto& h : intervalos) l.push_back({h.Horario, h.Seq, h.Tipo, h.Entrada, h.Saida, 0, 0, 0});
  return Cursor({{"CodigoHorario"}, {"Seq"}, {"TipoHorario"}, {"HoraEntrada"}, {"HoraSaida"}, {"IntraJornada"},
                 {"HORASINTRAJORDIURNA"}, {"HORASINTRAJORNOTURNA"}},
                l, "CodigoHorario;Seq");
}

// 08:00-12:00 and 13:00-17:00 on weekdays, Saturday off, Sunday of rest.
inline std::unique_ptr<pl::TnClientDataSet> HorarioPadrao() {
  // The weekday rows add up to 240 + 240 = 480 minutes, while the default daily load of the
  // schedule is 440, so a result shows which of the two it came from. Tables 2 and 3 keep one row
  // with a kind but no span.
  return Horario({{1, 1, 1, 480, 720}, {1, 2, 1, 780, 1020}, {2, 1, 2, 0, 0}, {3, 1, 5, 0, 0}});
}

// An empty list still gives a cursor with its columns and index, just without rows, which is how
// TCenario sets up a period without holidays.
inline std::unique_ptr<pl::TnClientDataSet> Feriado(const std::vector<std::pair<int, pl::TDateTime>>& linhas) {
  std::vector<std::vector<Variant>> l;
  for (const auto& [tabela, data] : linhas) l.push_back({tabela, D(data)});
  return Cursor({{"CODIGOTABFERIADO"}, {"DATAFERIADO", pl::ftDateTime}}, l, "CODIGOTABFERIADO;DATAFERIADO");
}

// A situation: code, type (text), by schedule for monthly / hourly, DSR on
// leave, useful hours, description.
struct TSituacao {
  int Codigo;
  // Type and useful hours are text columns, so "01" keeps its leading zero.
  std::string Tipo;
  int PorEscalaMens = 1;
  int PorEscalaHorista = 1;
  int DSRAfastamento = 0;
  std::string HoraUtil = "1";
  std::string Descricao = "Situação";
};

// SALDOSALARIO is written as 0 for all situations and has no field in TSituacao; a test that needs
// it edits the finished cursor.
inline std::unique_ptr<pl::TnClientDataSet> Situacao(const std::vector<TSituacao>& linhas) {
  std::vector<std::vector<Variant>> l;
  for (const auto& s : linhas)
    l.push_back({s.Codigo, s.Tipo, s.PorEscalaMens, s.PorEscalaHorista, 0, "0", s.Descricao, s.DSRAfastamento, 0,
                 s.HoraUtil, 0, 0, 0, 0, 0});
  return Cursor({{"CODIGOSIT"}, {"TIPOSIT", pl::ftString}, {"PORESCALAMENS"}, {"PORESCALAHORISTA"},
                 {"TEMPOSERVICO"}, {"AVOSUP15DIAS13", pl::ftString}, {"DESCRSIT", pl::ftString},
                 {"DSRAFASTAMENTO"}, {"SALDOSALARIO"}, {"HORAUTIL", pl::ftString}, {"PERDEFERIAS"},
                 {"PAGAADTOSAL"}, {"CONSIDERAAVO13MEDIA"}, {"AFASTAMENTOESOCIAL"}, {"DIMINUIVALETRANSP"}},
                l, "CODIGOSIT");
}

// A leave of the employee.
struct TAfastamento {
  // A DataTermino of 0 means a leave without an end date and is written as null, not as day zero.
  // The expected end date is null in all rows.
  pl::TDateTime DataAfast = 0;
  int CodigoSit = 10;
  std::string TipoSit = "10";
  pl::TDateTime DataTermino = 0;
  int HoraAfast = 0;
  int HoraTermino = 0;
  int DiasLicMedica = 0;
  int PerdeDSR = 0;
  int Funcionario = kFunc;
};

inline std::unique_ptr<pl::TnClientDataSet> Afastamento(const std::vector<TAfastamento>& linhas) {
  std::vector<std::vector<Variant>> l;
  // The sequence runs through the whole list, starting at 1, and does not restart for another
  // employee.
  int seq = 0;
  for (const auto& a : linhas)
    l.push_back({kEmpresa, a.Funcionario, D(a.DataAfast), ++seq, 0, a.HoraAfast, a.CodigoSit, a.DiasLicMedica,
                 a.DataTermino ? D(a.DataTermino) : Variant(), a.HoraTermino, Variant(), 0, 0, a.PerdeDSR, 0, 0, 0,
                 Variant(), a.TipoSit});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDateTime}, {"SEQ"},
                 {"QTDEHORAFALTA"}, {"HORAAFAST"}, {"CODIGOSIT"}, {"DIASLICMEDICA"},
                 {"DATATERMINO", pl::ftDateTime}, {"HORATERMINO"}, {"DATAPREVTERMINO", pl::ftDateTime},
                 {"PERDEVALETRANSP"}, {"QTDEVALETRANSP"}, {"PERDEDSR"}, {"PERDEFERIAS"}, {"PERDE13"},
                 {"EXAMERETORNO"}, {"DATAPARTO", pl::ftDateTime}, {"TIPOSIT", pl::ftString}},
                l, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
}

// A container of one employee and one period, with the week schedule 1 in
// force since 2024-01-01 and the union's night period 22:00-05:00.
class TCenario {
 public:
  TCenario(pl::TDateTime inicio, pl::TDateTime fim, int tipoCalc = tncfNormal, int tipoSalario = 1) {
    c.FCodigoEmpresa = kEmpresa;
    c.FCodigoFuncContr = kFunc;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipoCalc);
    // The competence is the first day of the month in which the period starts, even when inicio
    // falls later in that month.
    c.FCompet = pl::StartOfTheMonth(inicio);
    c.FDataInicial = inicio;
    c.FDataFinal = fim;
    // These cursors are defaults that a test may replace after construction. The constructor does
    // not call Preparar, so the replacements can be made first; after a later replacement the
    // tests call it again.
    c.FcurFuncionario = Funcionario(EncodeDate(2020, 1, 6));
    c.FcurFuncSalario = Salario(tipoSalario);
    c.FcurCfgEmpresaMox = CfgEmpresa({});
    c.curSindicato = Sindicato(1320, 300);
    c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 1, 1), 1}});
    c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1)));
    c.FcurHorario = HorarioPadrao();
    c.FcurFeriado = Feriado({});
    c.FcurSituacao = Situacao({{1, "01"}, {10, "10"}, {99, "99"}});
    c.FcurAfastamento = Afastamento({});
  }

  // The object belongs to the container, so the reference must not outlive the scenario.
  TmoxOPreCalculo& Pre() { return *c.FPreCalculo; }

  // Entry and schedule window, as Calcular lays them before the daily walk.
  void Preparar() {
    // Variables are initialised before the schedule is built, and both steps take the same
    // schedule history. Values a test forces on the pre-calculation, such as FDataFinalCalculo,
    // are set after this call.
    Pre().IniciarVariaveis(c.FcurFuncEscala.get());
    Pre().CriarEscala(c.FcurFuncEscala.get());
  }

  TCalculoContainer c;
};

// Tests compare the result with an empty string, so a failure prints the exception's message.
// Something thrown that does not derive from std::exception is not caught here.
inline std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace teste_precalculo
