/*
 * Creates at most one payroll period per selected company for a calculation type and competence.
 * ValidarDado turns bad parameters into errors that name them. Executar calls it, loads the
 * configuration and the companies, fills missing holiday tables, decides company by company
 * whether a period is due and when it is paid, and inserts the rows in one transaction. Outcomes
 * go to the step control and to three lists of notices, which a guard object prints when Executar
 * is left. The holiday tables have to be filled before the payment dates are worked out, because
 * working days are counted with them.
 */
#include "staffdesk/automated-calculation/nMoxDPCriarPeriodoCalculoAutomatico.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/Feriados.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

namespace staffdesk {

// The inner join means a configuration without a CFGCALCAUTOCALCULO row yields no record at all,
// and Executar then works without configured rules. Null columns come back as day 1 and as a month
// switch that is off.
std::string TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectConfiguracao() {
  return "SELECT A.CODIGOCONFIG, A.PERFILCALCULO,"
         " COALESCE(B.DATAPGTODECIMOAD, 1) AS DATAPGTODECIMOAD, COALESCE(B.DATAPGTODECIMOINT, 1) AS DATAPGTODECIMOINT,"
         " COALESCE(B.DATAPGTOABONO, 1) AS DATAPGTOABONO, COALESCE(B.DATAPGTOADIANTAMENTO, 1) AS DATAPGTOADIANTAMENTO,"
         " COALESCE(B.DATAPGTODISTLUCROS, 1) AS DATAPGTODISTLUCROS, COALESCE(B.DATAPGTOPLR, 1) AS DATAPGTOPLR,"
         " COALESCE(B.MESCOMPETDECIMOAD, 0) AS MESCOMPETDECIMOAD, COALESCE(B.MESCOMPETDECIMOINT, 0) AS "
         "MESCOMPETDECIMOINT,"
         " COALESCE(B.MESCOMPETABONO, 0) AS MESCOMPETABONO, COALESCE(B.MESCOMPETADIANTAMENTO, 0) AS "
         "MESCOMPETADIANTAMENTO,"
         " COALESCE(B.MESCOMPETDISTLUCROS, 0) AS MESCOMPETDISTLUCROS, COALESCE(B.MESCOMPETPLR, 0) AS MESCOMPETPLR"
         " FROM CFGCALCAUTOINICIAL A JOIN CFGCALCAUTOCALCULO B ON B.CODIGOCONFIG = A.CODIGOCONFIG"
         " WHERE A.CODIGOCONFIG = %0:d";
}

// A company whose latest competence holds several periods of the type is
// treated once.
std::string TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectEmpresas() {
  // COMPETANTERIOR is null when the company's latest competence, taken over all types, holds no
  // period of the requested type. With a latest competence of 06/2024 that has only type 1, a run
  // for type 8 sees null, even if type 8 exists in 05/2024. The condition %1:s is used twice, so
  // both the outer query and the grouped one must call their table E.
  return "SELECT DISTINCT E.CODIGOEMPRESA, ANT.COMPET AS COMPETANTERIOR,"
         " COALESCE(PX.MAIORCODIGO + 1, 1) AS PROXCODIGOPERCALCULO,"
         " CFG.PGTOFOLHAMENSALADTO, COALESCE(CFG.PRAZOPGTOMENSAL, 1) AS PRAZOPGTOMENSAL,"
         " CFGESTAB.CODIGOTABFERESCALA"
         " FROM EMPRESA E"
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA AND ES.CODIGOESTAB = 1"
         " LEFT JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA"
         " LEFT JOIN CFGESTABMOX CFGESTAB ON CFGESTAB.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFGESTAB.CODIGOESTAB = 1"
         // The highest code and the latest competence of each selected
         // company, grouped once (not looked up company by company).
         " LEFT JOIN (SELECT E.CODIGOEMPRESA, MAX(E.CODIGOPERCALCULO) AS MAIORCODIGO, MAX(E.COMPET) AS ULTIMACOMPET"
         " FROM PERIODOCALCULO E WHERE %1:s GROUP BY E.CODIGOEMPRESA) PX ON PX.CODIGOEMPRESA = E.CODIGOEMPRESA"
         " LEFT JOIN PERIODOCALCULO ANT ON ANT.CODIGOEMPRESA = E.CODIGOEMPRESA AND ANT.COMPET = PX.ULTIMACOMPET"
         " AND ANT.CODIGOTIPOCALC = %0:d"
         " WHERE %1:s"
         " ORDER BY E.CODIGOEMPRESA";
}

std::string TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectEmpresaTabelaFeriados() {
  // Picks only tables that have no holiday at all in the given year, so a table filled by an
  // earlier run, or holding even one entry, is not generated again. ESTAB carries the alias E here
  // because the shared company condition is written against E.CODIGOEMPRESA.
  return "SELECT DISTINCT CE.CODIGOTABFERESCALA FROM CFGESTABMOX CE"
         " JOIN TABELAFERIADO T ON T.CODIGOTABFERIADO = CE.CODIGOTABFERESCALA"
         " JOIN ESTAB E ON E.CODIGOEMPRESA = CE.CODIGOEMPRESA AND E.CODIGOESTAB = CE.CODIGOESTAB"
         " WHERE T.DETALHAFERIADO = '1' AND E.DATAENCERATIV > :PDATAENCERRAMENTO AND %0:s"
         " AND NOT EXISTS (SELECT 1 FROM FERIADO F WHERE F.CODIGOTABFERIADO = T.CODIGOTABFERIADO"
         " AND F.DATAFERIADO BETWEEN :PDATAINI AND :PDATAFIM)";
}

std::string TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectMaiorCodigoPeriodoCalculo() {
  // Each company's own highest code plus one is taken first, then the largest of those. Companies
  // whose highest codes are 4 and 9 give 5 and 10, so the answer is 10, free in both. A company
  // without periods counts as 1, and no matching company gives null.
  return "SELECT MAX(COALESCE((SELECT MAX(P.CODIGOPERCALCULO) FROM PERIODOCALCULO P"
         " WHERE P.CODIGOEMPRESA = E.CODIGOEMPRESA), 0) + 1) AS MAXCODIGOPERCALCULO"
         " FROM EMPRESA E JOIN ESTAB ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA AND ES.CODIGOESTAB = 1"
         " WHERE %0:s";
}

// Reads a full date or a month and year, and returns the first day of that month. "15/05/2024"
// gives 01/05/2024; "05/2024", when it does not parse by itself, is tried again as "01/05/2024". A
// result of 0 means the text is not a competence, and callers have to test for it.
pl::TDateTime LerCompetenciaPeriodo(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (pl::TryStrToDateTime(t, d) || pl::TryStrToDateTime("01/" + t, d)) return pl::StartOfTheMonth(d);
  return 0;
}

// The competence, the dates, the day and the company list are taken as text, so nothing about
// their format can be assumed before ValidarDado has parsed them. The aliases are the keys that
// Param and EnParam use in this unit.
const pl::ParamItemDef TnMoxDPCriarPeriodoCalculoAutomatico::Form[] = {
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo Cálculo", .Dicionario = "CODIGOTIPOCALC", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompetencia", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Hint = "Código da Empresa"},
    {.Alias = "pDataPagamento", .Caption = "Data de Pagamento", .Dicionario = "DICDATA", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDiaPagamento", .Caption = "Dia de Pagamento", .Dicionario = "SELECAODIA", .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPCriarPeriodoCalculoAutomatico::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  // The month's first step: in the web's menu, beside the calculation (the
  // desktop keeps it among the internal screens).
  a.Category = pl::EhHttpExe() ? "04 Cálculo" : "00 Interno";
  a.SetCaption("Criar Período Cálculo Automático");
  a.MenuIndex = pl::EhHttpExe() ? 10 : 300;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPCriarPeriodoCalculoAutomatico::FormParams() const { return Form; }

void TnMoxDPCriarPeriodoCalculoAutomatico::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

// The message tree is switched on because Executar reports its result per company there.
void TnMoxDPCriarPeriodoCalculoAutomatico::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

namespace {

constexpr auto LerCompetencia = LerCompetenciaPeriodo;

// The configuration columns of the types with rules of their own.
struct TRegraTipo {
  int tipo;
  // Name of the configuration column with the day of payment; it must be one of the columns
  // returned by GetSelectConfiguracao.
  const char* dia;
  // Name of the column with the switch that moves the period one month forward when it is not 0.
  const char* mes;
};
// A type that is not listed keeps the defaults set in Executar, day 1 and no month shift. A new
// entry also needs its two columns in GetSelectConfiguracao.
constexpr TRegraTipo kRegras[] = {{8, "DATAPGTOADIANTAMENTO", "MESCOMPETADIANTAMENTO"},
                                  {10, "DATAPGTODISTLUCROS", "MESCOMPETDISTLUCROS"},
                                  {12, "DATAPGTOPLR", "MESCOMPETPLR"},
                                  {15, "DATAPGTOABONO", "MESCOMPETABONO"},
                                  {20, "DATAPGTODECIMOAD", "MESCOMPETDECIMOAD"},
                                  {21, "DATAPGTODECIMOINT", "MESCOMPETDECIMOINT"}};

// The day in the month of `mes`, lowered to the month's last day.
pl::TDateTime DiaNoMes(pl::TDateTime mes, int dia) {
  // The time is cut off so that a clipped date is a plain day. For day 31 in 02/2024 the sum below
  // gives 02/03/2024, and the minimum brings it back to 29/02/2024. Days below 1 are read as 1.
  const pl::TDateTime fim = pl::DateOf(pl::EndOfTheMonth(mes));
  return std::min(pl::StartOfTheMonth(mes) + std::max(dia, 1) - 1, fim);
}

// A missing field, a null and a value that is no integer all read as 0, so switches count as off
// and left-joined configuration rows may be absent.
int Inteiro(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0); }

}  // namespace

// Throws on the first parameter that fails, with the parameter's alias in the error. The checks
// that need no database come before the company lookup, and the conversions in Executar rely on
// all of them having passed.
void TnMoxDPCriarPeriodoCalculoAutomatico::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  int tipo = 0;
  if (!pl::TryStrToInt(pl::Trim(Param("pCodigoTipoCalc")), tipo) || tipo <= 0)
    throw pl::EnParam("pCodigoTipoCalc", "Tipo de cálculo inválido: \"" + Param("pCodigoTipoCalc") + "\"");
  // LerCompetencia reports unreadable text as 0, which must be stopped here because Executar
  // derives the period's dates from it.
  if (LerCompetencia(Param("pCompetencia")) == 0)
    throw pl::EnParam("pCompetencia", "Competência inválida: \"" + Param("pCompetencia") + "\"");
  // Only a kind the calculation knows gets a period.
  static constexpr int kTipos[] = {tncfNormal, tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet,
                                   tncfFolhaCompl, tncfAdiantSal, tncfFolhaComplAgrup, tncfDistrLucro,
                                   tncfParticLucroResult, tncfAbonoSal, tncfDecTerAdiant, tncfDecTerSal,
                                   tncfDecTerCompl, tncfDecTerSalMesDif, tncfIntermitenteMensal,
                                   tncfIntermitenteCompl, tncfIntermitenteAdiant, tncfFerias, tncfFeriasColet,
                                   tncfRescisao, tncfRescisaoCompl, tncfFeriasRescisao, tncfResilicao,
                                   tncfProvisaoDecTer, tncfProvisaoFerias, tncfProvisaoFeriasEmDias,
                                   tncfTranfEmpresa};
  if (std::find(std::begin(kTipos), std::end(kTipos), tipo) == std::end(kTipos))
    throw pl::EnParam("pCodigoTipoCalc", "Tipo de cálculo " + std::to_string(tipo) + " não existe.");
  pl::TnDMSQLDataSet sql;
  const std::string data = pl::Trim(Param("pDataPagamento"));
  // Stays 0 when no date was given; the last check of this method depends on that.
  pl::TDateTime d = 0;
  if (!data.empty() && !pl::TryStrToDateTime(data, d))
    throw pl::EnParam("pDataPagamento", "Data de Pagamento inválida: \"" + data + "\"");
  const std::string dia = pl::Trim(Param("pDiaPagamento"));
  int n = 0;
  // The month is not considered here: 31 is accepted for any competence, and DiaNoMes later lowers
  // it to the last day of a shorter month.
  if (!dia.empty() && (!pl::TryStrToInt(dia, n) || n < 1 || n > 31))
    throw pl::EnParam("pDiaPagamento", "Dia de Pagamento inválido: \"" + dia + "\" (informe de 1 a 31)");
  // Companies typed one by one must exist: one that does not would get no
  // period and no word.
  const std::string empresas = pl::Trim(Param("pEmpresas"));
  std::string faltam;
  std::string codigo;
  // The loop goes one position past the end and reads a separator there, so the last code is
  // closed like the others. "12;40,7" is checked as 12, 40 and 7. Pieces that are not integers,
  // such as the empty one between two separators, are passed over.
  for (std::size_t i = 0; i <= empresas.size(); ++i) {
    const char c = i < empresas.size() ? empresas[i] : ';';
    if (c != ';' && c != ',') {
      codigo += c;
      continue;
    }
    int e = 0;
    if (pl::TryStrToInt(pl::Trim(codigo), e) &&
        !sql.PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = " + pl::InteiroParaSQL(e)))
      faltam += (faltam.empty() ? "" : ", ") + std::to_string(e);
    codigo.clear();
  }
  // Thrown after the whole list has been read, so one message names all the missing companies.
  if (!faltam.empty()) throw pl::EnParam("pEmpresas", "Empresa(s) não cadastrada(s): " + faltam + ".");
  // Outside the job executor these kinds are paid on the parameter's date: a
  // period paid on no day would withhold no IRRF (its table is of that day).
  if ((tipo == 8 || tipo == 20 || tipo == 21) && !pl::EhExecutorJobs() && d == 0)
    throw pl::EnParam("pDataPagamento", "Parâmetro 'Data de Pagamento' requerido.");
}

// Whether a company gets a period is decided row by row in memory, and PERIODOCALCULO is written
// only after the loop. A company that is refused is reported and skipped while the others go on;
// an error while saving undoes the periods of all of them.
void TnMoxDPCriarPeriodoCalculoAutomatico::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Repeated here so that a caller that goes straight to Executar cannot bypass the checks.
  ValidarDado();
  const int tipo = pl::StrToIntDef(pl::Trim(Param("pCodigoTipoCalc")), 0);
  const pl::TDateTime compet = LerCompetencia(Param("pCompetencia"));
  const int config = pl::StrToIntDef(pl::Trim(Param("pCodigoConfig")), 0);
  const std::string mesAno = pl::FormatDateTime("mm/yyyy", compet);
  const bool web = pl::EhWebOrWebExe();
  // Under the web there is no active company or period to keep in step, so both stay 0 and the
  // block at the end of the method does not run.
  const int empresaAtiva = web ? 0 : pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  int periodoAtivo = web ? 0 : pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo")), 0);

  // Types 8, 20 and 21 under the job executor take the configured day.
  pl::TDateTime dataParametro = 0;
  if (tipo == 8 || tipo == 20 || tipo == 21) {
    if (pl::EhExecutorJobs()) {
      const std::string diaTexto = pl::Trim(Param("pDiaPagamento"));
      if (diaTexto.empty())
        throw pl::EnParam("pDiaPagamento",
                          "Necessário informar o dia de pagamento do adiantamento salarial na configuração do cálculo "
                          "automatizado, menu Cálculo - Cálculo Automatizado - Configurações - Configurações Iniciais.");
      // Day 31 with competence 04/2024 becomes 30/04/2024, and the next line writes the lowered
      // day, 30, back to the parameter.
      dataParametro = DiaNoMes(compet, pl::StrToIntDef(diaTexto, 1));
      SetControlValues("pDiaPagamento", pl::IntToStr(pl::DayOf(dataParametro)));
    } else {
      pl::TDateTime d = 0;
      // For these types ValidarDado has already refused an empty date outside the job executor, so
      // the parse is expected to succeed.
      if (pl::TryStrToDateTime(pl::Trim(Param("pDataPagamento")), d)) dataParametro = pl::DateOf(d);
    }
  }

  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.ConfigurarProgressoTotal(5, "Processando Criação de Períodos de Cálculos.");
  pl::TnAviso confirmacao(GetMsgTreeLista()), aviso(GetMsgTreeLista()), informacao(GetMsgTreeLista());
  pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
  // Its destructor runs on the early return, on an exception and at the normal end, so the step is
  // closed and the notices are listed on each of these ways out. It holds references only, and the
  // notices are declared before it, which keeps them alive until it has finished.
  struct TFim {
    TnMoxDPCriarPeriodoCalculoAutomatico& t;
    pl::TnMoxCalcAutoEtapaEmp& controle;
    pl::TnAviso &c, &a, &i;
    ~TFim() {
      // An exception that left this destructor while another one was being propagated would end
      // the program, so anything thrown here is swallowed.
      try {
        controle.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tCriarPeriodoCalculo, pl::tsecaConcluido);
        if (pl::ITreeMessager* arvore = t.GetMsgTreeLista()) {
          c.Listar(*arvore);
          a.Listar(*arvore);
          i.Listar(*arvore);
        }
      } catch (...) {
      }
    }
  } fim{*this, controle, confirmacao, aviso, informacao};
  // Set once the guard exists, so that a failure from here on does not leave the step without its
  // closing status.
  controle.AtualizarStatusEtapaConfigTodasEmp(pl::tCriarPeriodoCalculo, pl::tsecaProcessando, "");

  progresso.SetTextoParcial("Carregando Configuração do Cálculo.");
  auto cfg = pl::ExecutarSQL(
      pl::Format(TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectConfiguracao(), {pl::Variant(config)}));
  progresso.IncProgressoTotal();

  progresso.SetTextoParcial("Preparando dados de Período de Cálculo.");
  std::string condicao = pl::FilterInterval(
      "E.CODIGOEMPRESA",
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0), pl::Trim(Param("pEmpresas")),
                               true),
      pl::tiNumeric, 0, false);
  // Without a group or company filter the run covers all companies; the constant condition keeps
  // the SQL valid where the text is inserted. The same text serves this method's company,
  // establishment, holiday and highest-code queries.
  if (condicao.empty()) condicao = "1=1";
  auto empresas = pl::ExecutarSQL(
      pl::Format(TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectEmpresas(), {pl::Variant(tipo), condicao}));
  progresso.IncProgressoTotal();
  // A selected company without establishment 1 gets no period: it is named,
  // not left out in silence.
  {
    // The company query joins on establishment 1, so these companies never reach the loop below.
    // This query finds exactly those left out by that join, under the same condition.
    auto semMatriz =
        pl::ExecutarSQL("SELECT E.CODIGOEMPRESA FROM EMPRESA E WHERE " + condicao +
                        " AND NOT EXISTS (SELECT 1 FROM ESTAB ES WHERE ES.CODIGOEMPRESA = E.CODIGOEMPRESA"
                        " AND ES.CODIGOESTAB = 1) ORDER BY E.CODIGOEMPRESA");
    const std::string texto = "Não Teve Criação de Período de Cálculo - " + mesAno +
                              ", Pois a Empresa Não Tem o Estabelecimento 1 (Matriz).";
    for (semMatriz->First(); !semMatriz->Eof(); semMatriz->Next()) {
      const int empresa = semMatriz->Fields(0)->AsInteger();
      aviso.AddTituloMensagem(texto, pl::ntMsgAviso);
      aviso.AddAviso("", empresa);
      controle.AtualizarStatusEtapaConfig(empresa, pl::tCriarPeriodoCalculo, pl::tsecaErro, texto);
    }
  }
  // Comes after the notices about companies without establishment 1, so those are still listed
  // when no other company remains.
  if (empresas->IsEmpty()) return;

  // The configured rules: profile 2, for types other than 1.
  const bool usaConfiguracao = !cfg->IsEmpty() && Inteiro(cfg->FieldByName("PERFILCALCULO")) == 2 && tipo != 1;
  // These values stand for a type without an entry in kRegras: under profile 2 it is paid from day
  // 1 and its competence is not moved.
  int diaConfigurado = 1, mesConfigurado = 0;
  if (usaConfiguracao)
    for (const TRegraTipo& r : kRegras)
      if (r.tipo == tipo) {
        diaConfigurado = Inteiro(cfg->FieldByName(r.dia));
        mesConfigurado = Inteiro(cfg->FieldByName(r.mes));
      }

  // Holiday tables of the year.
  progresso.SetTextoParcial("Consistindo Tabela de Feriados.");
  {
    // The holidays are committed in a transaction of their own, before the periods, so they remain
    // even if saving the periods fails later.
    pl::TnDMConexao* con = pl::nDMConexao();
    con->StartTransaction(1);
    try {
      auto tabelas = pl::ExecutarSQL(
          pl::Format(TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectEmpresaTabelaFeriados(), {condicao}),
          pl::VarArrayOf({pl::Variant::FromDate(compet),
                          pl::Variant::FromDate(pl::EncodeDate(pl::YearOf(compet), 1, 1)),
                          pl::Variant::FromDate(pl::EncodeDate(pl::YearOf(compet), 12, 31))}));
      for (tabelas->First(); !tabelas->Eof(); tabelas->Next())
        pl::GerarFeriados(tabelas->Fields(0)->AsInteger(), pl::YearOf(compet));
      con->Commit(1);
    } catch (const std::exception&) {
      // A failing rollback is ignored so that the message below still reaches the caller instead
      // of the rollback's error.
      try {
        con->RollBack(1);
      } catch (...) {
      }
      throw pl::Exception("Ocorreu erro ao copiar a tabela de feriados!");
    }
  }
  progresso.IncProgressoTotal();
  // For these two types the companies of the run share one period code; for the others each
  // company gets the next code of its own.
  const bool codigoComum = tipo == 8 || tipo == 20;
  if (codigoComum) controle.AtualizarStatusEtapaConfigTodasEmp(pl::tCarregarPeriodoCalculoBase, pl::tsecaProcessando, "");

  // One row per company to create (the code of types 8 and 20 is read when
  // they are saved).
  progresso.SetTextoParcial("Preparando comandos de gravação.");
  progresso.ConfigurarProgressoParcial(empresas->RecordCount());
  std::vector<std::vector<pl::Variant>> linhas;
  // The period competence: with the configured rules a type whose
  // competence-month switch is on moves one month forward.
  const pl::TDateTime competPeriodo = mesConfigurado != 0 ? pl::IncMonth(compet, 1) : compet;
  // Companies that already hold a period of the type at that competence:
  // a later period of another type must not make them get a second one.
  auto existentes = pl::ExecutarSQL(
      "SELECT DISTINCT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = :T AND COMPET = :C",
      pl::VarArrayOf({tipo, pl::Variant::FromDate(competPeriodo)}));
  // FindKey in the loop searches by this index, so it has to be set before the first lookup.
  existentes->SetIndexFieldNames("CODIGOEMPRESA");
  // Keyed by proposed date and holiday table, so the fifth working day is looked up once for
  // companies that share both.
  std::map<std::pair<int, int>, pl::TDateTime> diasUteis;
  std::map<std::tuple<int, int, bool>, pl::TDateTime> prazos;
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    progresso.IncProgressoParcial();
    const int empresa = empresas->FieldByName("CODIGOEMPRESA")->AsInteger();
    if (!controle.PodeIrProximaEtapaCalcAuto(empresa, pl::tCriarPeriodoCalculo)) continue;
    const pl::TField* anterior = empresas->FieldByName("COMPETANTERIOR");
    // 0 means there is no period of this type in the company's latest competence.
    const pl::TDateTime compAnterior = anterior->IsNull() ? 0 : pl::StartOfTheMonth(anterior->AsDateTime());
    // The first test catches a period at or after the run's competence: with 06/2024 present, a
    // run for 05/2024 creates nothing. The second catches what the company query cannot see, a
    // period of this type followed by a later competence of another type, and it looks at the
    // shifted competence.
    if ((compAnterior != 0 && compAnterior >= compet) || existentes->FindKey({pl::Variant(empresa)})) {
      const std::string texto = "Já Existe Período de Cálculo Criado! - " + mesAno + ".";
      informacao.AddTituloMensagem(texto, pl::ntMsgInformacao);
      informacao.AddInformacao("", empresa);
      controle.AtualizarStatusEtapaConfig(empresa, pl::tCriarPeriodoCalculo, pl::tsecaConcluidoAdvertencia, texto);
      continue;
    }
    // Competences of a type have to follow one another: for 05/2024 a previous 04/2024 is
    // accepted, while 03/2024 leaves a gap and the company is refused. A company with compAnterior
    // 0 passes, which lets the first period of a type be created.
    if (compAnterior != 0 && compAnterior != pl::IncMonth(compet, -1)) {
      const std::string texto = "Não Teve Criação de Período de Cálculo - " + mesAno +
                                ", Pois à Competência Anterior Não Está Criada.";
      aviso.AddTituloMensagem(texto, pl::ntMsgAviso);
      aviso.AddAviso("", empresa);
      controle.AtualizarStatusEtapaConfig(empresa, pl::tCriarPeriodoCalculo, pl::tsecaErro, texto);
      continue;
    }
    confirmacao.AddTituloMensagem("Criação de Período de Cálculo - " + mesAno, pl::ntMsgConfirmacao);
    confirmacao.AddConfirmacao("", empresa);
    // The payment date. The fifth working day counts the holidays of
    // establishment 1's table, as the term below does (a holiday among the
    // first days would otherwise make it a day early).
    const bool dentroMes = Inteiro(empresas->FieldByName("PGTOFOLHAMENSALADTO")) == 1;
    const int tabela = Inteiro(empresas->FieldByName("CODIGOTABFERESCALA"));
    pl::TDateTime pgto;
    if (dentroMes) {
      // Without configured rules, competence 05/2024 proposes 31/05/2024; with them and day 20, it
      // proposes 20/05/2024.
      pgto = usaConfiguracao ? DiaNoMes(competPeriodo, diaConfigurado) : pl::DateOf(pl::EndOfTheMonth(competPeriodo));
    } else {
      // The day is lowered within the competence month before the month is added: day 31 in
      // 04/2024 becomes 30/04/2024 and then 30/05/2024. Without configured rules the starting
      // point is the first day of the next month.
      pgto = usaConfiguracao ? pl::IncMonth(DiaNoMes(competPeriodo, diaConfigurado), 1) : pl::IncMonth(compet, 1);
      auto [it, novo] = diasUteis.try_emplace({static_cast<int>(pgto), tabela}, 0);
      // The entry was inserted as 0 by try_emplace and gets its real date only the first time its
      // key appears.
      if (novo) it->second = pl::PegarDiaUtil(pgto, true, tabela, false, 5);
      pgto = it->second;
    }
    // The term depends on the proposed date and the holiday table only:
    // companies that share both share the answer.
    auto [prazoIt, novoPrazo] = prazos.try_emplace({static_cast<int>(pgto), tabela, dentroMes}, 0);
    if (novoPrazo) {
      pl::TnMoxOPrazoPgtoMensal prazo;
      prazo.CodigoEmpresa = empresa;
      prazo.Ajustar = true;
      prazo.Competencia = compet;
      prazo.Data = pgto;
      prazo.CodigoTabFeriado = tabela;
      prazo.PrazoPgtoMensal = Inteiro(empresas->FieldByName("PRAZOPGTOMENSAL"));
      prazo.PgtoDentroMes = dentroMes;
      prazoIt->second = prazo.Executar();
    }
    pgto = prazoIt->second;
    // The parameter's date replaces the one worked out above, so neither the working-day count nor
    // the term moves the payment of these types.
    if (tipo == 8 || tipo == 20 || tipo == 21) pgto = dataParametro;
    // The order of the values must match the column list of the INSERT below, and the code has to
    // stay at index 1, where the shared code is filled in later. The payment date goes to both
    // DATAPGTO and DATAPGTODIRET, and a date of 0 is stored as null.
    linhas.push_back({empresa, codigoComum ? pl::Variant() : empresas->FieldByName("PROXCODIGOPERCALCULO")->AsVariant(),
                      tipo, pl::Variant::FromDate(competPeriodo), pl::Variant::FromDate(competPeriodo),
                      pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(competPeriodo))),
                      pgto == 0 ? pl::Variant::Null() : pl::Variant::FromDate(pgto), 0,
                      pgto == 0 ? pl::Variant::Null() : pl::Variant::FromDate(pgto), "0"});
  }
  progresso.IncProgressoTotal();

  // Save: all periods of the run, or none.
  progresso.SetTextoParcial("Salvando Informações.");
  // When no company was due a period, no transaction is opened at all.
  if (!linhas.empty()) {
    pl::TnModoSaver semConversao(pl::TnModo::PodeOnSQLConverte, false);
    pl::TnDMConexao* con = pl::nDMConexao();
    con->StartTransaction(1);
    try {
      if (codigoComum) {
        // One code above the highest of the selected companies, read in the
        // transaction that writes it.
        auto maior = pl::ExecutarSQL(
            pl::Format(TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo::GetSelectMaiorCodigoPeriodoCalculo(), {condicao}));
        // If the highest codes of the selected companies are 4 and 9, all rows get 10. A null or
        // empty answer starts the numbering at 1.
        const int codigo = maior->IsEmpty() || maior->Fields(0)->IsNull() ? 1 : maior->Fields(0)->AsInteger();
        for (auto& l : linhas) l[1] = pl::Variant(codigo);
      }
      pl::ExecutarSQLLote(
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, SEQ, DATAPGTODIRET, POSSUIPARCELAMENTO) "
          "VALUES (:E, :P, :T, :C, :I, :F, :D, :S, :R, :X)",
          linhas);
      con->Commit(1);
    } catch (const std::exception& e) {
      // As with the holidays, a rollback error must not hide the reason the save failed, which is
      // thrown below.
      try {
        con->RollBack(1);
      } catch (...) {
      }
      throw pl::Exception(e.what());
    }
  }
  progresso.IncProgressoTotal();

  // The active period of the host.
  if (!pl::EhHttp() && !pl::EhHttpExe() && empresaAtiva != 0) {
    // A period that is already active stays selected; one is looked up by company, competence and
    // type only when none is.
    if (periodoAtivo == 0) {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET = :C AND CODIGOTIPOCALC = :T",
          pl::VarArrayOf({empresaAtiva, pl::Variant::FromDate(compet), tipo}));
      periodoAtivo = ds->IsEmpty() ? 0 : ds->Fields(0)->AsInteger();
    }
    pl::AtualizarDM("TnMoxDMPeriodoCalculo", "", 0);
    TnMoxDMSelecaoFiltro selecao;
    selecao.SetCodigoPerCalculo(periodoAtivo);
    // Having no period is written as an empty text, not as "0"; the read at the start of this
    // method turns empty text back into 0.
    pl::SetarValorExternalVar("CodigoPerCalculo", periodoAtivo != 0 ? pl::IntToStr(periodoAtivo) : std::string());
    TnMoxDMPeriodoCalculo::SelecionarPerCalculo(empresaAtiva, periodoAtivo);
  }
}

}  // namespace staffdesk

// Registration lets the class be created by its name, which is how the automated run opens the
// screens of its steps.
PL_REGISTER_CLASS(staffdesk::TnMoxDPCriarPeriodoCalculoAutomatico);
