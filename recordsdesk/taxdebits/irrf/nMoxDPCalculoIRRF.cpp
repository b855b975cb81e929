/*
 * Generates the payroll's IRRF debits in two stages that share the member fields. ValidarDado
 * reads the parameters, turns the company selection into an SQL condition, clears the open debits
 * through another module and refuses the run when leftover debits do not fit the configured form.
 * Executar relies on those fields, so it must come after ValidarDado; it drives one generator
 * module through companies, periods and groupings by setting its parameters and running it again
 * each time. The debit keys it gathers go to pChaveDebitos and to a static string that outlives
 * the instance.
 */
#include "recordsdesk/taxdebits/irrf/nMoxDPCalculoIRRF.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

using namespace pl;

namespace {

// The keys of the last run, for the report and PegarNumeroDebitoFederal.
std::string& ChavesUltimaExecucao() {
  // Built on the first call and shared by all instances in the process, so the static
  // PegarNumeroDebitoFederal can still read it after the module that ran is gone.
  static std::string chaves;
  return chaves;
}

// Counts from an arbitrary point on a clock that never goes back, so only the difference between
// two calls means anything.
double Segundos() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string TempoFormatado(double segundos) {
  // Rounds to whole milliseconds before splitting, so no part can show 60 seconds or 1000
  // milliseconds: 3725.5 gives 3725500 ms and 01:02:05.500.
  const long long ms = static_cast<long long>(segundos * 1000 + 0.5);
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return b;
}

// The first three lists share no code and together make up kTodas, so a form that runs all three
// handles each origin exactly once. A new code has to enter one of them and kTodas.
const char* const kNormal = "1;2;3;4;7;10;11;13;14;15;16";
const char* const kRescisao = "8;9";
const char* const kFerias = "5;6;12";
const char* const kTodas = "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16";

// Runs a transaction of its own, or the caller's when one is open.
class TTransacaoPropria {
 public:
  // With a transaction already open, propria_ is false: Commit then leaves the connection alone
  // and the outer owner decides the outcome.
  TTransacaoPropria() : con_(*nDMConexao()), propria_(!con_.InTransaction(1)) {
    if (propria_) con_.StartTransaction(1);
  }
  // Leaving the scope commits, even while an exception is passing through, so work done before a
  // failure is kept. Errors are swallowed here because a throw out of a destructor would end the
  // program.
  ~TTransacaoPropria() {
    try {
      Commit();
    } catch (...) {
    }
  }
  void Commit() {
    if (propria_ && !fim_) con_.Commit(1);
    // Keeps the destructor from committing again after an explicit Commit.
    fim_ = true;
  }

 private:
  // Must stay declared before propria_: members are initialised in declaration order, and propria_
  // is computed from con_.
  TnDMConexao& con_;
  bool propria_;
  bool fim_ = false;
};

}  // namespace

// pChaveDebitos is an output, hidden on the form: Executar fills it with the debit keys joined by
// semicolons.
const ParamItemDef TnMoxDPCalculoIRRF::Form[] = {
    {.Alias = "pFiltroData",
     .Caption = "Filtrar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Competência=1;Data Pagamento=2",
     .Hint = "Informe por qual campo deseja filtrar os valores para geração dos débitos",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Dicionario = "CODIGOGRUPOPROC"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
    {.Alias = "pImprimirRel", .Caption = "Imprimir DARF", .Dicionario = "DicSimNao", .Value = "1",
     .ExprEnabled = "false"},
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG", .Visible = false},
    {.Alias = "pChaveDebitos", .Visible = false},
};

std::span<const ParamItemDef> TnMoxDPCalculoIRRF::FormParams() const { return Form; }

void TnMoxDPCalculoIRRF::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  // Registers two actions with the same category and caption: the first creates a menu entry, the
  // second has menu, HTTP and rights control turned off.
  for (const bool principal : {true, false}) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "05 Impostos\\030 Federais";
    a.SetCaption("Cálculo IRRF");
    a.MenuIndex = 11;
    a.CriarMenu = principal;
    if (!principal) {
      a.CriarHTTP = false;
      a.SetControlaDireito(false);
    }
  }
}

void TnMoxDPCalculoIRRF::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The clean-up and the generator run their own transactions.
  FNaoCriarTrans = true;
}

void TnMoxDPCalculoIRRF::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  // The choice would have no effect on the run, since Executar sets the filter to 2 (payment date)
  // in any case.
  EdVisibleField("pFiltroData", false);
}

std::string TnMoxDPCalculoIRRF::PegarNumeroDebitoFederal() { return MontarInclusion(ChavesUltimaExecucao()); }

// Groupings 3, 1 and 6 pair with the EMP, FUNC and FIL kinds of TiposPermitidos, so the two tables
// must change together. Form 4, for example, runs kNormal and kRescisao under 3 and kFerias under
// 1, which matches EMP, RESC-EMP and FER-FUNC. An unknown form yields no runs.
std::vector<std::pair<int, std::string>> TnMoxDPCalculoIRRF::ExecucoesDaForma(int forma) {
  switch (forma) {
    case 1: return {{3, kTodas}};
    case 2: return {{1, kTodas}};
    case 3: return {{3, kNormal}, {1, kRescisao}, {1, kFerias}};
    case 4: return {{3, kNormal}, {3, kRescisao}, {1, kFerias}};
    case 5: return {{3, kNormal}, {1, kRescisao}, {3, kFerias}};
    case 6: return {{6, kTodas}};
    case 7: return {{6, kNormal}, {1, kRescisao}, {1, kFerias}};
    case 8: return {{6, kNormal}, {6, kRescisao}, {1, kFerias}};
    case 9: return {{6, kNormal}, {1, kRescisao}, {6, kFerias}};
    default: return {};
  }
}

// An unknown form allows nothing, so ValidarFormaGeracaoDarf refuses the run as soon as such a
// company has one IRRF debit left in the range.
std::vector<std::string> TnMoxDPCalculoIRRF::TiposPermitidos(int forma) {
  switch (forma) {
    case 1: return {"EMP"};
    case 2: return {"FUNC"};
    case 3: return {"EMP", "RESC-FUNC", "FER-FUNC"};
    case 4: return {"EMP", "RESC-EMP", "FER-FUNC"};
    case 5: return {"EMP", "RESC-FUNC", "FER-EMP"};
    case 6: return {"FIL"};
    case 7: return {"FIL", "RESC-FUNC", "FER-FUNC"};
    case 8: return {"FIL", "RESC-FIL", "FER-FUNC"};
    case 9: return {"FIL", "RESC-FUNC", "FER-FIL"};
    default: return {};
  }
}

// Cuts the range into consecutive periods without gaps or overlaps: weeks ending on Sunday before
// 31/12/2005 and calendar months from then on. December 2006 and December 2007 are further cut
// into 1-10, 11-20 and 21-31.
std::vector<std::pair<TDateTime, TDateTime>> TnMoxDPCalculoIRRF::Periodos(TDateTime inicio, TDateTime fim) {
  const TDateTime limite = EncodeDate(2005, 12, 31);
  inicio = DateOf(inicio);
  fim = DateOf(fim);
  // Before 31/12/2005 the range ends on a Sunday.
  if (fim < limite) fim = fim + (7 - DayOfTheWeek(fim));
  std::vector<std::pair<TDateTime, TDateTime>> r;
  for (TDateTime d = inicio; d <= fim;) {
    TDateTime ate, proximo;
    // These are exact date matches, so the split applies only when the walk lands on day 1 or day
    // 11. A range from 05/12/2007 to 31/12/2007 stays one period.
    if (d == EncodeDate(2007, 12, 1) || d == EncodeDate(2006, 12, 1)) {
      ate = d + 9;
      proximo = d + 10;
    } else if (d == EncodeDate(2007, 12, 11) || d == EncodeDate(2006, 12, 11)) {
      ate = d + 9;
      proximo = d + 10;
    } else if (d >= limite) {
      // The range's end cuts only the last month: 15/01/2024 to 10/03/2024 gives 15-31/01,
      // 01-29/02 and 01-10/03.
      ate = std::min(DateOf(EndOfTheMonth(d)), fim);
      proximo = DateOf(EndOfTheMonth(d)) + 1;
    } else {
      // Monday counts as 1 and Sunday as 7: Wednesday 14/12/2005 adds 4 days and closes on Sunday
      // 18/12/2005. A range that starts in midweek therefore begins with a short week.
      ate = d + (7 - DayOfTheWeek(d));
      proximo = ate + 1;
    }
    r.emplace_back(d, ate);
    d = proximo;
  }
  return r;
}

// --- validation -------------------------------------------------------------------------

void TnMoxDPCalculoIRRF::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  FFiltrarData = StrToIntDef(Trim(Param("pFiltroData")), 0);
  // An empty or unreadable date becomes 0 instead of raising an error.
  auto data = [&](const char* alias) {
    try {
      return Trim(Param(alias)).empty() ? TDateTime(0) : DateOf(Item(alias).AsDate());
    } catch (const std::exception&) {
      return TDateTime(0);
    }
  };
  FDataInicial = data("pDataInicial");
  FDataFinal = data("pDataFinal");
  FGrupoProcessamento = Trim(Param("pCodigoGrupoProc"));
  FCodigoEmpresa = Trim(Param("pCodigoEmpresa"));

  // The clean-up done stays even when the check below refuses the run.
  TTransacaoPropria trans;
  // FCodigoEmpresa changes meaning here: first a selection of company codes, then the SQL
  // condition that the queries append after WHERE 1=1. When it stays empty, the queries are not
  // restricted by company.
  FCodigoEmpresa = EmpresasGrupoCalculo(StrToIntDef(FGrupoProcessamento, 0), FCodigoEmpresa, true);
  if (!FCodigoEmpresa.empty()) FCodigoEmpresa = FilterInterval("E.CODIGOEMPRESA", FCodigoEmpresa);
  // The clean-up has to come before the check, which would otherwise stumble over open debits that
  // are about to be removed.
  LimparDebitosIRRFAutomatico();
  ValidarFormaGeracaoDarf();
  trans.Commit();
}

void TnMoxDPCalculoIRRF::LimparDebitosIRRFAutomatico() {
  TnComponent* c = CriarDMNovo("TnMoxDPLimparDebitoFederal");
  auto* dm = dynamic_cast<TnDMDovodOroza*>(c);
  try {
    if (dm == nullptr) throw Exception("A classe TnMoxDPLimparDebitoFederal não é uma tela de parâmetros.");
    dm->Name = "AutoClean";
    dm->SetMsgTreeLista(GetMsgTreeLista());
    // Takes the raw parameter, because FCodigoEmpresa already holds an SQL condition by now.
    dm->SetControlValues("pCodigoEmpresa", Trim(Param("pCodigoEmpresa")));
    dm->SetControlValues("pDataInicial", FormatDateTime("dd/mm/yyyy", FDataInicial));
    dm->SetControlValues("pDataFinal", FormatDateTime("dd/mm/yyyy", FDataFinal));
    dm->SetControlValues("pCodigoGrupoProc", FGrupoProcessamento);
    dm->SetControlValues("pCodigoGrupoImposto", "1.02");
    // Lists every kind that TiposPermitidos can return, so debits made under a form the company
    // used before are reached too, not just those of the current one.
    dm->SetControlValues("pChaveOrigem",
                         StrArrayToStr({"MOX-IRRF(FUNC)", "MOX-IRRF(EMP)", "MOX-IRRF(FIL)", "MOX-IRRF(RESC-FUNC)",
                                        "MOX-IRRF(RESC-EMP)", "MOX-IRRF(RESC-FIL)", "MOX-IRRF(FER-FUNC)",
                                        "MOX-IRRF(FER-EMP)", "MOX-IRRF(FER-FIL)"}));
    dm->Executar();
  } catch (...) {
    // Destroys c rather than dm: when the cast fails dm is null, but the component created still
    // exists.
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

void TnMoxDPCalculoIRRF::ValidarFormaGeracaoDarf() {
  // Both queries alias their table as E, because the condition in FCodigoEmpresa names
  // E.CODIGOEMPRESA.
  auto cfg = ExecutarSQL("SELECT E.CODIGOEMPRESA, E.FORMAGERACAODARF FROM CFGEMPRESAMOX E WHERE 1=1 " +
                         FCodigoEmpresa + " order by 1");
  auto debitos = ExecutarSQL(
      " SELECT DISTINCT E.CODIGOEMPRESA, E.CHAVEORIGEM FROM DEBITOFEDERAL E WHERE E.SITUACAODEBITO = 1"
      " AND E.DATALCTOCTR BETWEEN :pDataInicial AND :pDataFinal AND E.CHAVEORIGEM LIKE 'MOX-IRRF(%' " +
          FCodigoEmpresa,
      VarArrayOf({Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)}));
  // FindKey below searches by this index, so it has to be set before the loop.
  cfg->SetIndexFieldNames("CODIGOEMPRESA");
  std::vector<std::string> permitidos;
  int ultima = -1;
  for (debitos->First(); !debitos->Eof(); debitos->Next()) {
    const int empresa = debitos->Fields(0)->AsInteger();
    if (empresa != ultima && cfg->FindKey({empresa})) {
      permitidos = TiposPermitidos(cfg->Fields(1)->AsInteger());
      ultima = empresa;
    }
    const std::string chave = debitos->Fields(1)->AsString();
    const std::size_t a = chave.find('('), b = chave.find(')', a == std::string::npos ? 0 : a);
    // Takes the text between the parentheses: MOX-IRRF(RESC-FUNC) gives RESC-FUNC. Without a
    // closing parenthesis the kind is empty, which no form lists, so the run is refused.
    const std::string tipo = a == std::string::npos || b == std::string::npos ? std::string() : chave.substr(a + 1, b - a - 1);
    if (std::find(permitidos.begin(), permitidos.end(), tipo) == permitidos.end())
      throw Exception(
          "Ainda existem débitos gerados com configuração diferente da atual em relação a forma de geração DARF IRRF "
          "em Configurações/Empresa.\r\nFaça a limpeza manualmente para poder continuar.");
  }
}

// --- the run ------------------------------------------------------------------------------

void TnMoxDPCalculoIRRF::Executar() {
  TnDMDovodOroza::Executar();
  // Emptied first and filled only after the last company, so a run that fails midway does not
  // leave the keys of an earlier run behind.
  ChavesUltimaExecucao().clear();
  TnMoxCalcAutoEtapaEmp& etapas = ControleCalcAutoEtapaEmp();
  const auto etapa = static_cast<TnEtapaCalcAuto>(tCalculoIRRF);

  TnComponent* c = CriarDMNovo("TnMoxDPGerarDebitoIRRFFunc");
  auto* gerador = dynamic_cast<TnMoxDPGerarDebitoIRRF*>(c);
  std::unique_ptr<TnClientDataSet> empresas;
  try {
    if (gerador == nullptr) throw Exception("A classe TnMoxDPGerarDebitoIRRFFunc não é um gerador de débitos IRRF.");
    gerador->LimparControleBaixaAutomaticasVask();
    FFiltrarData = 2;
    gerador->SetControlValues("pFiltroData", "2");
    FChaveDebitos.clear();
    const TnNoMsg raiz = MsgTree(ntMsgConfirmacao, "Geração IRRF Folha");
    const double inicio = Segundos();

    // The joins are inner ones: a company without establishment 1 or without a CFGEMPRESAMOX row
    // does not appear and gets no debits.
    empresas = ExecutarSQL(
        " SELECT E.CODIGOEMPRESA, S.CODIGOESTAB, S.NOMEESTAB, S.APELIDOESTAB, C.FORMAGERACAODARF FROM EMPRESA E"
        " JOIN ESTAB S ON S.CODIGOEMPRESA = E.CODIGOEMPRESA AND S.CODIGOESTAB = 1"
        " JOIN CFGEMPRESAMOX C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1=1 " +
        FCodigoEmpresa + " ORDER BY E.CODIGOEMPRESA");
    etapas.AtualizarStatusEtapaConfigTodasEmp(etapa, tsecaProcessando, "");
    if (empresas->IsEmpty()) {
      const std::string msg = "Nenhuma empresa encontrada para geração de IRRF.";
      MsgTree(ntMsgErro, msg, raiz);
      etapas.AtualizarStatusEtapaConfigTodasEmp(etapa, tsecaErro, msg);
    }
    const auto periodos = Periodos(FDataInicial, FDataFinal);
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
      const int estab = empresas->Fields(1)->AsInteger();
      // A null form becomes 0, for which ExecucoesDaForma returns no runs.
      const int forma = empresas->Fields(4)->IsNull() ? 0 : empresas->Fields(4)->AsInteger();
      if (!etapas.PodeIrProximaEtapaCalcAuto(empresa, etapa)) continue;
      char cod[16];
      std::snprintf(cod, sizeof cod, "%04d", empresa);
      const TnNoMsg no = MsgTree(ntMsgConfirmacao,
                                 std::string(cod) + " - " + empresas->Fields(2)->AsString() + " - " +
                                     empresas->Fields(3)->AsString(),
                                 raiz);
      gerador->SetEmpItem(no);
      gerador->SetMsgTreeLista(GetMsgTreeLista());
      try {
        // Covers the permission check alone, so a transaction opened here is over before the
        // generator starts.
        TTransacaoPropria trans;
        ControleUsuario()->ValidarAcaoUsuarioMox(empresa, 0, FDataInicial, FDataFinal);
        trans.Commit();
      } catch (const EAbort&) {
        // An abort leaves the loop and ends the run for the remaining companies as well, instead
        // of being logged as this company's error.
        throw;
      } catch (const Exception& e) {
        MsgTree(ntMsgErro, e.what(), no);
        etapas.AtualizarStatusEtapaConfig(empresa, etapa, tsecaErro, e.what());
        SetarIconErro(no);
        // Only the permission check lets the loop go on to the next company. An exception from the
        // generator further down reaches the outer handler and ends the whole run.
        continue;
      }
      gerador->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
      gerador->SetControlValues("pCodigoEstab", std::to_string(estab));
      gerador->SetControlValues("pFormaGeracaoDarf", std::to_string(forma));
      // The eSocial employer-contribution calculation gathers the company's
      // IRRF in one run, whatever its form.
      const auto execucoes =
          forma == 1 || TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, StartOfTheMonth(FDataInicial))
              ? std::vector<std::pair<int, std::string>>{{3, kTodas}}
              : ExecucoesDaForma(forma);
      // The runs multiply: form 3 over January to March 2024 gives three periods by three
      // groupings, nine generator calls for one company.
      for (const auto& [ini, fim] : periodos) {
        gerador->SetControlValues("pDataInicial", FormatDateTime("dd/mm/yyyy", ini));
        gerador->SetControlValues("pDataFinal", FormatDateTime("dd/mm/yyyy", fim));
        for (const auto& [agrupamento, origens] : execucoes) {
          gerador->SetControlValues("pGeraDarf", std::to_string(agrupamento));
          gerador->SetControlValues("pOrigemIRRF", origens);
          gerador->Executar();
          TnClientDataSet& d = *gerador->cdsDebito;
          // Read right after each run, because the same generator object is used again for the
          // next grouping.
          for (d.First(); !d.Eof(); d.Next())
            FChaveDebitos += (FChaveDebitos.empty() ? "" : ";") + d.FieldByName("ChaveDebitoFed")->AsString();
        }
      }
    }
    ChavesUltimaExecucao() = FChaveDebitos;
    etapas.AtualizarStatusEtapaConfigEmpresasSemRestricoes(etapa, tsecaConcluido);
    gerador->BaixarOcorrenciaVask();
    empresas.reset();
    DestruirDMDefinitivo(c);
    SetControlValues("pChaveDebitos", FChaveDebitos);
    MsgTree(ntMsgInformacao, "Tempo decorrido: " + TempoFormatado(Segundos() - inicio), raiz);
  } catch (...) {
    // Both paths release the company list and the generator; here the error then continues to the
    // caller.
    empresas.reset();
    DestruirDMDefinitivo(c);
    throw;
  }

  // The DARF of the payroll codes is issued in DCTFWeb from 05/2023.
  const TDateTime dctf = EncodeDate(2023, 5, 1);
  const bool imprimir = Item("pImprimirRel").AsBoolean();
  // One end of the range is enough: 01/04/2023 to 31/05/2023 gets the notice through its final
  // date. It is only a message and changes no debit.
  if (imprimir && (FDataInicial >= dctf || FDataFinal >= dctf) && EhCloud())
    MsgTree(ntMsgInformacao,
            "Emissão da DARF para os códigos 0561/0588/1889/3533/3562/0610/0473 a partir da Competência 05/2023, "
            "deve ser feita exclusivamente na DCTFWeb.");
}

PL_REGISTER_CLASS(TnMoxDPCalculoIRRF);
