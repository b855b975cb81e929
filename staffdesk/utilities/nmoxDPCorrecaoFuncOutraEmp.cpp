#include "staffdesk/utilities/nmoxDPCorrecaoFuncOutraEmp.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Other companies that take part: works and service takers (types 1, 2, 5).
constexpr const char* kTipos = " IN (1, 2, 5)";
// An allocation period without an end is open.
constexpr const char* kSemFim = "DATE '2100-12-31'";

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
bool MesmoMes(pl::TDateTime a, pl::TDateTime b) {
  return pl::YearOf(a) == pl::YearOf(b) && pl::MonthOf(a) == pl::MonthOf(b);
}

}  // namespace

void TListaRateio::OrdenarPeriodo(TTipoOrdenacao tipo) {
  auto chave = [](const TRateio& r) { return std::make_tuple(r.CodigoFuncContr, r.DataInicial); };
  if (tipo == TTipoOrdenacao::TOCres)
    std::stable_sort(ListarRateio.begin(), ListarRateio.end(),
                     [&](const TRateio& a, const TRateio& b) { return chave(a) < chave(b); });
  else
    std::stable_sort(ListarRateio.begin(), ListarRateio.end(),
                     [&](const TRateio& a, const TRateio& b) { return chave(b) < chave(a); });
}

const pl::ParamItemDef TnmoxDPCorrecaoFuncOutraEmp::Form[] = {
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DicData",
     .Hint = "Informe a data Inicial em que será realizada a correção dos Históricos Locais/Filiais/Tomadores de "
             "Serviço",
     .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DicData",
     .Hint = "Informe a data Final em que será realizada a correção dos Históricos Locais/Filiais/Tomadores de "
             "Serviço",
     .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Dicionario = "Codigoempresa", .Requerid = true},
    {.Alias = "pCodigoFunc", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoMotivo", .Dicionario = "CODIGOMOTIVO"},
};

TnmoxDPCorrecaoFuncOutraEmp::TnmoxDPCorrecaoFuncOutraEmp() = default;
TnmoxDPCorrecaoFuncOutraEmp::~TnmoxDPCorrecaoFuncOutraEmp() = default;

void TnmoxDPCorrecaoFuncOutraEmp::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnmoxDPCorrecaoFuncOutraEmp::FormParams() const { return Form; }

void TnmoxDPCorrecaoFuncOutraEmp::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  FAvisoProprio = std::make_unique<pl::TnAviso>();
  FGerenteAviso = FAvisoProprio.get();
  LimparAvisos = true;
  GerarDataFinalNaMesmaCompet = false;
}

void TnmoxDPCorrecaoFuncOutraEmp::DataModuleDestroy() {
  FGerenteAviso = nullptr;
  FAvisoProprio.reset();
  TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPCorrecaoFuncOutraEmp::SetGerenteAviso(pl::TnAviso* aviso) {
  FGerenteAviso = aviso ? aviso : FAvisoProprio.get();
}

void TnmoxDPCorrecaoFuncOutraEmp::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Correção Históricos Obras RAIS";
}

void TnmoxDPCorrecaoFuncOutraEmp::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  const pl::TDateTime inicio = Item("pDataInicial").GetAsDate();
  const pl::TDateTime fim = Item("pDataFinal").GetAsDate();
  if (pl::DayOf(inicio) != 1) throw pl::EnParam(Item("pDataInicial"), "Data Inicial deve ser o primeiro dia do Mês!");
  if (pl::DayOf(fim) != pl::DayOf(pl::EndOfTheMonth(fim)))
    throw pl::EnParam(Item("pDataFinal"), "Data Final deve ser o ultimo dia do Mês!");
}

std::string TnmoxDPCorrecaoFuncOutraEmp::FiltroContrato(const char* coluna) const {
  return pl::FilterInterval(coluna, FCodigoFunc);
}

void TnmoxDPCorrecaoFuncOutraEmp::LerParametros() {
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FDataInicial = pl::DateOf(Item("pDataInicial").GetAsDate());
  FDataFinal = pl::DateOf(Item("pDataFinal").GetAsDate());
  FCodigoFunc = pl::Trim(Param("pCodigoFunc"));
  FCodigoMotivo = pl::StrToIntDef(pl::Trim(Param("pCodigoMotivo")), 0);
}

void TnmoxDPCorrecaoFuncOutraEmp::Executar() {
  TnDMDovodOroza::Executar();
  FGravacaoComErro = false;
  auto progresso = pl::CriarProgresso();
  progresso->MostrarSimples();
  progresso->ConfigurarProgressoTotal(0, "Aguarde...");
  pl::TnAviso& aviso = *FGerenteAviso;
  if (LimparAvisos) aviso.LimparTodosOsAvisos();
  aviso.AddTituloMensagem("Correção Locações", pl::ntMsgConfirmacao);
  LerParametros();
  aviso.AddConfirmacao("", FCodigoEmpresa);
  FListaRateio = std::make_unique<TListaRateio>();
  pl::TnDMConexao& con = *pl::nDMConexao();
  bool aberta = false;
  try {
    con.StartTransaction(1, true, false);
    aberta = true;
    progresso->SetTextoParcial("Ajustando Datas");
    AjustarDataFimRateioAnterior();
    progresso->SetTextoParcial("Excluindo dados.");
    ExcluirDados();
    progresso->SetTextoParcial("Aguarde... Carregando dados.");
    CarregarDados();
    progresso->SetTextoParcial("Processando dados.");
    ProcessarDados();
    progresso->SetTextoParcial("Inserindo dados.");
    InserirDados();
    con.Commit(1);
    aberta = false;
    if (FListaRateio->ListarRateio.empty())
      aviso.AddConfirmacao("Nenhum Registro Encontrado");
    else if (FGravacaoComErro)
      aviso.AddInconsistencia("Correção gerado com Inconsistencias, favor verificar!");
    else
      aviso.AddInformacao("Correção gerado com sucesso");
  } catch (const std::exception& e) {
    if (aberta) con.RollBack(1);
    aviso.AddErro(std::string("Ocorreu erro na geração, Erro: ") + e.what());
  }
  FcdsFuncPerCalculo.reset();
  FcdsCalculoRateio.reset();
  FcdsFuncLocal.reset();
  FListaRateio.reset();
  if (FGerenteAviso == FAvisoProprio.get()) aviso.Listar(GetMsgTreeLista());
}

void TnmoxDPCorrecaoFuncOutraEmp::AjustarDataFimRateioAnterior() {
  pl::ExecutarSQLDireto(
      std::string("UPDATE FUNCOUTRAEMP SET DATAFINAL = :PDIAANTERIOR WHERE FUNCOUTRAEMP.CODIGOEMPRESA = "
                  ":PCODIGOEMPRESA AND FUNCOUTRAEMP.DATAINICIAL < :PDATAINICIAL AND FUNCOUTRAEMP.DATAFINAL > "
                  ":PDATAINICIAL AND EXISTS (SELECT 1 FROM OUTRAEMPEMP OE WHERE OE.CODIGOEMPRESA = "
                  "FUNCOUTRAEMP.CODIGOEMPRESA AND OE.CODIGOOUTEMP = FUNCOUTRAEMP.CODIGOOUTEMP AND OE.TIPOOUTEMP") +
          kTipos +
          ") AND EXISTS (SELECT 1 FROM CALCULORATEIO CR JOIN OUTRAEMPEMP OE2 ON OE2.CODIGOEMPRESA = CR.CODIGOEMPRESA "
          "AND OE2.CODIGOOUTEMP = CR.CODIGOOUTEMP JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CR.CODIGOEMPRESA AND "
          "PC.CODIGOPERCALCULO = CR.CODIGOPERCALCULO WHERE OE2.TIPOOUTEMP" +
          kTipos +
          " AND CR.CODIGOEMPRESA = FUNCOUTRAEMP.CODIGOEMPRESA AND CR.CODIGOFUNCCONTR = FUNCOUTRAEMP.CODIGOFUNCCONTR "
          "AND CR.CODIGOOUTEMP = FUNCOUTRAEMP.CODIGOOUTEMP AND COALESCE(CR.CODIGOCENTROCUSTO, 0) = "
          "COALESCE(FUNCOUTRAEMP.CODIGOCENTROCUSTO, 0) AND ((PC.DATAINICIALFOLHA BETWEEN FUNCOUTRAEMP.DATAINICIAL "
          "AND FUNCOUTRAEMP.DATAFINAL) OR (PC.DATAINICIALFOLHA <= FUNCOUTRAEMP.DATAINICIAL AND PC.DATAFINALFOLHA >= "
          "FUNCOUTRAEMP.DATAFINAL)))" +
          FiltroContrato("FUNCOUTRAEMP.CODIGOFUNCCONTR"),
      pl::VarArrayOf({Data(FDataInicial - 1), FCodigoEmpresa, Data(FDataInicial)}));
}

namespace {

// The company's apportionment rows of payroll periods within the range
// that no allocation period of the same other company and cost centre
// covers.
std::string SemAlocacao(const char* alias) {
  const std::string a(alias);
  return " AND NOT EXISTS (SELECT 1 FROM FUNCOUTRAEMP FO WHERE FO.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = " + a + ".CODIGOFUNCCONTR AND FO.CODIGOOUTEMP = " + a +
         ".CODIGOOUTEMP AND COALESCE(FO.CODIGOCENTROCUSTO, 0) = COALESCE(" + a +
         ".CODIGOCENTROCUSTO, 0) AND FO.DATAINICIAL <= PC.DATAFINALFOLHA AND COALESCE(FO.DATAFINAL, " + kSemFim +
         ") >= PC.DATAINICIALFOLHA)";
}

}  // namespace

void TnmoxDPCorrecaoFuncOutraEmp::ExcluirDados() {
  auto periodos = pl::ExecutarSQL(
      std::string("SELECT DISTINCT C.CODIGOFUNCCONTR, PC.DATAINICIALFOLHA, PC.DATAFINALFOLHA FROM CALCULORATEIO C "
                  "JOIN OUTRAEMPEMP OE ON OE.CODIGOEMPRESA = C.CODIGOEMPRESA AND OE.CODIGOOUTEMP = C.CODIGOOUTEMP "
                  "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
                  "C.CODIGOPERCALCULO WHERE C.CODIGOEMPRESA = :PCODIGOEMPRESA AND OE.TIPOOUTEMP") +
          kTipos + " AND PC.DATAINICIALFOLHA >= :PDATAINICIAL AND PC.DATAFINALFOLHA <= :PDATAFINAL" +
          SemAlocacao("C") + FiltroContrato("C.CODIGOFUNCCONTR"),
      pl::VarArrayOf({FCodigoEmpresa, Data(FDataInicial), Data(FDataFinal)}));
  for (periodos->First(); !periodos->Eof(); periodos->Next())
    pl::ExecutarSQLDireto(std::string("DELETE FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                                      "DATAINICIAL <= :FIM AND COALESCE(DATAFINAL, ") +
                              kSemFim + ") >= :INICIO",
                          pl::VarArrayOf({FCodigoEmpresa, periodos->Fields(0)->AsInteger(),
                                          Data(periodos->Fields(2)->AsDateTime()),
                                          Data(periodos->Fields(1)->AsDateTime())}));
}

void TnmoxDPCorrecaoFuncOutraEmp::CarregarDados() {
  const pl::Variant valores = pl::VarArrayOf({FCodigoEmpresa, Data(FDataInicial), Data(FDataFinal)});
  const std::string competencia = "CASE WHEN FC.DATAADM > PC.COMPET THEN FC.DATAADM ELSE PC.COMPET END";
  FcdsFuncPerCalculo = pl::ExecutarSQL(
      "SELECT DISTINCT FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, " + competencia +
          " AS COMPET, FP.NOMEFUNC FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = "
          "FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
          "FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
          "FC.CODIGOFUNCPESSOA WHERE FPC.CODIGOEMPRESA = :PCODIGOEMPRESA AND PC.DATAINICIALFOLHA >= :PDATAINICIAL AND "
          "PC.DATAFINALFOLHA <= :PDATAFINAL AND PC.CODIGOTIPOCALC NOT IN (8, 20, 21)" +
          FiltroContrato("FPC.CODIGOFUNCCONTR") + " ORDER BY 1, 2, 3",
      valores);
  FcdsCalculoRateio = pl::ExecutarSQL(
      "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, " + competencia +
          " AS COMPET, CASE WHEN OE.TIPOOUTEMP IN (2, 5) OR (OE.TIPOOUTEMP = 1 AND OE.TIPOOBRA IN (2, 4)) THEN 0 "
          "ELSE 1 END AS ORDENAROBRA, C.CODIGOOUTEMP, C.CODIGOPROFTIPOAULA, C.CODIGOCENTROCUSTO, FC.DATADEM FROM "
          "CALCULORATEIO C JOIN OUTRAEMPEMP OE ON OE.CODIGOEMPRESA = C.CODIGOEMPRESA AND OE.CODIGOOUTEMP = "
          "C.CODIGOOUTEMP JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = C.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
          "C.CODIGOPERCALCULO JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = C.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
          "C.CODIGOFUNCCONTR WHERE C.CODIGOEMPRESA = :PCODIGOEMPRESA AND OE.TIPOOUTEMP" +
          std::string(kTipos) +
          " AND PC.DATAINICIALFOLHA >= :PDATAINICIAL AND PC.DATAFINALFOLHA <= :PDATAFINAL AND PC.CODIGOTIPOCALC NOT "
          "IN (8, 20, 21)" +
          SemAlocacao("C") + FiltroContrato("C.CODIGOFUNCCONTR") + " ORDER BY 1, 2, 3, 4, 5",
      valores);
  FcdsFuncLocal = pl::ExecutarSQL("SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATATRANSF FROM FUNCLOCAL F WHERE "
                                  "F.CODIGOEMPRESA = :PCODIGOEMPRESA" +
                                      FiltroContrato("F.CODIGOFUNCCONTR") + " ORDER BY 1, 2, 3",
                                  pl::Variant(FCodigoEmpresa));
}

void TnmoxDPCorrecaoFuncOutraEmp::ProcessarDados() {
  struct TLinha {
    int OutEmp, ProfTipoAula;
    double CentroCusto;
    pl::TDateTime DataDem;  // 0: none
  };
  // The apportionment rows of each contract and competence, in query order.
  std::map<std::tuple<int, int, int>, std::vector<TLinha>> rateios;
  pl::TnClientDataSet& cr = *FcdsCalculoRateio;
  for (cr.First(); !cr.Eof(); cr.Next())
    rateios[{cr.Fields(0)->AsInteger(), cr.Fields(1)->AsInteger(),
             static_cast<int>(pl::DateOf(cr.Fields(2)->AsDateTime()))}]
        .push_back({cr.Fields(4)->IsNull() ? 0 : cr.Fields(4)->AsInteger(),
                    cr.Fields(5)->IsNull() ? 0 : cr.Fields(5)->AsInteger(),
                    cr.Fields(6)->IsNull() ? 0.0 : cr.Fields(6)->AsFloat(),
                    cr.Fields(7)->IsNull() ? 0.0 : pl::DateOf(cr.Fields(7)->AsDateTime())});
  std::map<int, std::vector<pl::TDateTime>> transferencias;
  for (FcdsFuncLocal->First(); !FcdsFuncLocal->Eof(); FcdsFuncLocal->Next())
    transferencias[FcdsFuncLocal->Fields(1)->AsInteger()].push_back(
        pl::DateOf(FcdsFuncLocal->Fields(2)->AsDateTime()));
  pl::TnClientDataSet& fpc = *FcdsFuncPerCalculo;
  for (fpc.First(); !fpc.Eof(); fpc.Next()) {
    const int empresa = fpc.Fields(0)->AsInteger();
    const int contrato = fpc.Fields(1)->AsInteger();
    const pl::TDateTime compet = pl::DateOf(fpc.Fields(2)->AsDateTime());
    const std::string nome = fpc.Fields(3)->AsString();
    auto it = rateios.find({empresa, contrato, static_cast<int>(compet)});
    if (it == rateios.end() || it->second.empty()) continue;
    const std::vector<TLinha>& linhas = it->second;
    const pl::TDateTime dem = linhas.front().DataDem;
    const int dias = (dem > 0 && MesmoMes(dem, compet)) ? static_cast<int>(dem - compet) + 1
                                                        : static_cast<int>(pl::DateOf(pl::EndOfTheMonth(compet)) -
                                                                           compet) + 1;
    const int n = static_cast<int>(linhas.size());
    const int passo = dias / n - 1;
    pl::TDateTime inicio = compet;
    const std::vector<pl::TDateTime>& datas = transferencias[contrato];
    for (int i = 1; i <= n; ++i) {
      const TLinha& l = linhas[i - 1];
      pl::TDateTime fim = inicio + passo;
      if (i == n && !GerarDataFinalNaMesmaCompet) fim = BuscarDataFinalRateioPosterior(contrato, inicio, fim);
      if (i == n && l.DataDem > 0 && MesmoMes(l.DataDem, fim)) fim = l.DataDem;
      auto acrescentar = [&](pl::TDateTime de, pl::TDateTime ate) {
        FListaRateio->ListarRateio.push_back(
            {empresa, contrato, nome, de, ate, l.OutEmp, l.ProfTipoAula, l.CentroCusto});
      };
      pl::TDateTime atual = inicio;
      for (pl::TDateTime t : datas) {
        if (t < inicio || t > fim) continue;
        if (t - 1 > atual) {
          acrescentar(atual, t - 1);
          atual = t;
        }
      }
      acrescentar(atual, fim);
      inicio = inicio + passo + 1;
    }
  }
}

pl::TDateTime TnmoxDPCorrecaoFuncOutraEmp::BuscarDataFinalRateioPosterior(int contrato, pl::TDateTime inicio,
                                                                          pl::TDateTime fim) {
  if (!MesmoMes(fim, FDataFinal)) return pl::DateOf(pl::EndOfTheMonth(fim));
  auto ds = pl::ExecutarSQL("SELECT MIN(DATAINICIAL) FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = "
                            ":C AND DATAINICIAL > :I",
                            pl::VarArrayOf({FCodigoEmpresa, contrato, Data(inicio)}));
  pl::TDateTime valor;
  if (ds->Eof() || ds->Fields(0)->IsNull())
    valor = pl::MonthOf(fim) == 12 ? pl::EncodeDate(2100, 12, 31) : fim;
  else
    valor = pl::DateOf(ds->Fields(0)->AsDateTime()) - 1;
  return std::max(valor, fim);
}

void TnmoxDPCorrecaoFuncOutraEmp::InserirDados() {
  if (FListaRateio->ListarRateio.empty()) return;
  FListaRateio->OrdenarPeriodo(TTipoOrdenacao::TOCres);
  pl::TnAviso& aviso = *FGerenteAviso;
  for (const TRateio& r : FListaRateio->ListarRateio) {
    aviso.AddConfirmacao("Período: " + pl::FormatDateTime("dd/mm/yyyy", r.DataInicial) + " á " +
                             pl::FormatDateTime("dd/mm/yyyy", r.DataFinal) +
                             " - Outra Empresa: " + std::to_string(r.CodigoOutEmp),
                         r.CodigoEmpesa, r.CodigoFuncContr);
    try {
      pl::TSavePoint ponto;
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, "
          "CODIGOMOTIVO, CODIGOPROFTIPOAULA, CODIGOCENTROCUSTO) VALUES (:PCODIGOEMPRESA, :PCODIGOFUNCCONTR, "
          ":PDATAINICIAL, :PDATAFINAL, :PCODIGOOUTEMP, :PCODIGOMOTIVO, :PCODIGOPROFTIPOAULA, :PCODIGOCENTROCUSTO)",
          pl::VarArrayOf({r.CodigoEmpesa, r.CodigoFuncContr, Data(r.DataInicial), Data(r.DataFinal), r.CodigoOutEmp,
                          FCodigoMotivo == 0 ? pl::Variant::Null() : pl::Variant(FCodigoMotivo),
                          r.CodigoProfTipoAula < 1 ? pl::Variant::Null() : pl::Variant(r.CodigoProfTipoAula),
                          r.CodigoCentroCusto > 0 ? pl::Variant(static_cast<long long>(r.CodigoCentroCusto))
                                                  : pl::Variant::Null()}));
      ponto.Liberar();
    } catch (const std::exception& e) {
      FGravacaoComErro = true;
      aviso.AddErro("Ocorreu erro na geração da correção. Este registro não será processado, Competência: " +
                        pl::FormatDateTime("mm/yyyy", r.DataInicial) + ". Erro: " + e.what(),
                    r.CodigoEmpesa, r.CodigoFuncContr);
    }
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCorrecaoFuncOutraEmp);
