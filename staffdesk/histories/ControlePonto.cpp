/*
 * Runs the time-clock tally of one employee from the database and leaves the minutes in the
 * consultation's container. Preparation passes the inputs to the consultation, reads the company's
 * relation rows and tolerances into FApuracao and runs the consultation. Processing then reads the
 * punches, lends FApuracao a schedule lookup and lets it post the events, so it refuses to run
 * before preparation. PegarReferEvento reads the results afterwards.
 */
#include "staffdesk/histories/ControlePonto.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/consultation/CalculoConsulta.h"

namespace staffdesk {

namespace {

constexpr const char* kRelacao =
    "SELECT PR.TIPOHORARIO, PR.EVENTODIURNO1, PR.EVENTONOTURNO1, PR.EVENTODIURNO2, PR.EVENTONOTURNO2, PR.LIMITE, "
    "C.PONTOTOLERAN, C.PONTOTOLERANDIA, C.PONTOCONTROLE FROM PONTORELAC PR "
    "JOIN CFGEMPRESAMOX C ON C.CODIGOEMPRESA = PR.CODIGOEMPRESA WHERE PR.CODIGOEMPRESA = :CODIGOEMPRESA";

// The dates have to equal the stored period exactly. The order matters too, since Processar keeps
// the first row of each date.
constexpr const char* kDadosPonto =
    "SELECT * FROM CONTROLEPONTODET WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND DATAINICIAL = :DATAINICIAL AND DATAFINAL = :DATAFINAL ORDER BY DATA, ENTRADAUM";

constexpr const char* kHorario =
    "SELECT HD.HORAENTRADA, HD.HORASAIDA FROM HORARIO H JOIN HORARIODETALHE HD ON HD.CODIGOHORARIO = H.CODIGOHORARIO "
    "WHERE H.CODIGOHORARIO = :CODIGOHORARIO ORDER BY HD.SEQ, HD.HORAENTRADA";

constexpr const char* kColunasPonto[8] = {"ENTRADAUM",   "SAIDAUM",   "ENTRADADOIS",   "SAIDADOIS",
                                          "ENTRADATRES", "SAIDATRES", "ENTRADAQUATRO", "SAIDAQUATRO"};

int Inteiro(const pl::TnClientDataSet& ds, const char* coluna) {
  const pl::TField* f = ds.FieldByName(coluna);
  return f->IsNull() ? 0 : f->AsInteger();
}

// A time of day as minutes (a TIME column, or minutes already).
int Minutos(const pl::TField& f) {
  if (f.IsNull()) return 0;
  if (pl::IsDateFieldType(f.DataType())) {
    const double dia = f.AsDateTime();
    // The date part is dropped and the fraction rounded, so 0.75 gives 1080. The remainder turns a
    // time that rounds up to 1440 into 0.
    return static_cast<int>(std::lround((dia - std::floor(dia)) * 1440.0)) % 1440;
  }
  return f.AsInteger();
}

}  // namespace

TControlePonto::TControlePonto() : FCalculoConsulta(std::make_unique<TCalculoConsulta>()) {}

// Defined here, where TCalculoConsulta is a complete type, because the unique_ptr has to delete
// it.
TControlePonto::~TControlePonto() = default;

void TControlePonto::Executar() {
  Preparar();
  Processar();
}

// Processing can be repeated alone because it empties the punches and events first. Inputs changed
// after the first call reach the punch query but not the consultation, so a new employee or period
// needs Executar.
void TControlePonto::ExecutarPreparado() {
  if (!FPreparado) Preparar();
  Processar();
}

void TControlePonto::Preparar() {
  TCalculoConsulta& cc = *FCalculoConsulta;
  cc.CodigoEmpresa = CodigoEmpresa;
  cc.CodigoFuncContr = CodigoFuncContr;
  cc.DataInicial = DataInicial;
  cc.DataFinal = DataFinal;
  cc.Compet = pl::StartOfTheMonth(DataFinal);
  cc.CodigoPerCalc = CodigoPerCalc;
  cc.SetCodigoTipoCalc(1);

  std::unique_ptr<pl::TnClientDataSet> relacao;
  {
    pl::TTransacao t;
    relacao = pl::ExecutarSQL(kRelacao, pl::Variant(CodigoEmpresa));
    t.Commit();
  }
  // Because of the inner join, a company without a CFGEMPRESAMOX row also ends here.
  if (relacao->IsEmpty())
    throw std::runtime_error(
        "Para utilização desta ROTINA é necessário ter a Configuração de Horários parametrizada, sendo assim acesse a "
        "rotina Cálculo \\ Digitação de Ponto \\ Configuração de Horários");
  FApuracao.Relacao.clear();
  for (relacao->First(); !relacao->Eof(); relacao->Next())
    FApuracao.Relacao.push_back({Inteiro(*relacao, "TIPOHORARIO"), Inteiro(*relacao, "EVENTODIURNO1"),
                                 Inteiro(*relacao, "EVENTONOTURNO1"), Inteiro(*relacao, "EVENTODIURNO2"),
                                 Inteiro(*relacao, "EVENTONOTURNO2"), Inteiro(*relacao, "LIMITE")});
  // The loop ended past the last row. The company's settings repeat on each row, so the first one
  // serves.
  relacao->First();
  FApuracao.FControleCompensado = Inteiro(*relacao, "PONTOCONTROLE") == 1;
  FApuracao.FTolerancia = Inteiro(*relacao, "PONTOTOLERAN");
  FApuracao.FToleranciaDia = Inteiro(*relacao, "PONTOTOLERANDIA");

  cc.Executar();
  // Set last, so that ExecutarPreparado tries again after a failed first preparation.
  FPreparado = true;
}

void TControlePonto::Processar() {
  if (!FPreparado) throw std::runtime_error("Processo de preparação não foi executado");
  // This replaces the previous data set, so a pointer taken earlier from curDadosPonto() is no
  // longer valid.
  FcurDadosPonto = pl::ExecutarSQL(kDadosPonto, pl::VarArrayOf({CodigoEmpresa, CodigoFuncContr,
                                                                pl::Variant::FromDate(DataInicial),
                                                                pl::Variant::FromDate(DataFinal)}));
  FApuracao.Batidas.clear();
  pl::TnClientDataSet& ds = *FcurDadosPonto;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TBatidasDia b{};
    for (int i = 0; i < 8; ++i) b[i] = Inteiro(ds, kColunasPonto[i]);
    // The first row of a date counts, as the rows are read in date order.
    FApuracao.Batidas.emplace(static_cast<int>(std::floor(ds.FieldByName("DATA")->AsDateTime())), b);
  }
  std::map<int, TnArrayDadosHorarios> horarios;
  // Each schedule code is queried once per run and then served from the local map. The lambda
  // refers to that map, so it is removed below before the map goes out of scope.
  FApuracao.Horario = [&horarios](int codigo) {
    auto it = horarios.find(codigo);
    if (it != horarios.end()) return it->second;
    TnArrayDadosHorarios r;
    auto h = pl::ExecutarSQL(kHorario, pl::Variant(codigo));
    for (h->First(); !h->Eof(); h->Next()) r.push_back({Minutos(*h->Fields(0)), Minutos(*h->Fields(1))});
    return horarios.emplace(codigo, std::move(r)).first->second;
  };
  FApuracao.Processar(FCalculoConsulta->Container());
  FApuracao.Horario = nullptr;
}

int TControlePonto::PegarReferEvento(int codigoEvento) {
  TDadosEvento* e = nullptr;
  FCalculoConsulta->Container().EncontrarEvento(codigoEvento, e, true);
  return static_cast<int>(std::lround(e->Referencia));
}

}  // namespace staffdesk
