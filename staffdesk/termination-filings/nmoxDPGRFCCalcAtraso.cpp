#include "staffdesk/termination-filings/nmoxDPGRFCCalcAtraso.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The late-payment date is required by the run's own check, which gives its
// own message.
const pl::ParamItemDef kForm[] = {
    {.Alias = "DataCalcAtraso", .Caption = "Data Cálculo Atraso", .Dicionario = "DICDATA",
     .Tipo = TnTipoValor::Data},
    {.Alias = "RescComplAPartir", .Caption = "Rescisões Complementares", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Pagamento Rescisão Complementar=1;Pagamento Rescisão Normal=2",
     .Hint = "Rescisões complementares devem ser consideradas a partir", .Requerid = true, .Value = "1",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "DataIniResc", .Caption = "Data Inicial Rescisão", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "DataFinalResc", .Caption = "Data Final Rescisão", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .Consult = "nkivDCEmpresa",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)",
     .ExprValue = "IF(VAZIO( CODIGOGRUPOPROC), PEGAEXTERNALVAR(\"gCodigoEmpresa\"), \"\")",
     .ExprClear = "NOT(VAZIO( CODIGOGRUPOPROC))"},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .Consult = "nkivDCEstab",
     .ConsultFields = "CodigoEstab", .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)", .ExprClear = "NOT(VAZIO( CODIGOGRUPOPROC))"},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .Consult = "nmoxDCOrganograma",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Texto},
    {.Alias = "Funcs", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .Consult = "nmoxDCFuncionario",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .Consult = "nmoxDCSindicato",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .Consult = "nmoxDCTipoContrato", .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
};

constexpr int kTipoMoedaITRD = 3;

double Valor(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

}  // namespace

TnmoxDPGRFCCalcAtraso::TnmoxDPGRFCCalcAtraso() = default;
TnmoxDPGRFCCalcAtraso::~TnmoxDPGRFCCalcAtraso() = default;

void TnmoxDPGRFCCalcAtraso::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\060 Rescisões";
  a.SetCaption("Cálculo GRFC Atraso");
  a.MenuIndex = 110;
  if (!pl::EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoRescisao";
  // A desktop entry: the web's termination area, menu and search leave it out.
  if (pl::EhHttpExe()) a.CriarMenu = false;
}

std::span<const pl::ParamItemDef> TnmoxDPGRFCCalcAtraso::FormParams() const { return kForm; }

void TnmoxDPGRFCCalcAtraso::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // One transaction per termination, opened by the run itself.
  FNaoCriarTrans = true;
}

void TnmoxDPGRFCCalcAtraso::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Cálculo de atraso de GRFC";
  SetControlValues("DataCalcAtraso", pl::DateToStr(pl::DateOf(pl::DataAtual())));
  SetControlValues("RescComplAPartir", "1");
}

void TnmoxDPGRFCCalcAtraso::AntesExecutareAbrirTransacao() {
  pl::TnDMDovodOroza::AntesExecutareAbrirTransacao();
  if (Item("DataCalcAtraso").IsNull() || Item("DataCalcAtraso").GetAsDate() == 0)
    throw pl::EnParam("DataCalcAtraso", "É obrigatória a informação de uma data de cálculo de atraso.");
}

void TnmoxDPGRFCCalcAtraso::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

pl::TDateTime TnmoxDPGRFCCalcAtraso::PrimeiroDoMesAnterior(pl::TDateTime data) {
  int ano = 0, mes = 0, dia = 0;
  pl::DecodeDate(data, ano, mes, dia);
  return mes == 1 ? pl::EncodeDate(ano - 1, 12, 1) : pl::EncodeDate(ano, mes - 1, 1);
}

pl::TDateTime TnmoxDPGRFCCalcAtraso::VencimentoMesAnterior(pl::TDateTime pgto) {
  pl::TDateTime v = pl::IncMonth(PrimeiroDoMesAnterior(pl::DateOf(pgto)), 1) + 6;
  while (pl::DayOfWeek(v) == 1 || pl::DayOfWeek(v) == 7) v -= 1;
  return v;
}

bool TnmoxDPGRFCCalcAtraso::MesDiferente(pl::TDateTime a, pl::TDateTime b) {
  return pl::MonthOf(a) != pl::MonthOf(b) || pl::YearOf(a) != pl::YearOf(b);
}

double TnmoxDPGRFCCalcAtraso::ValorCorrigido(double valor, double valorRescisao, double valorPgto, bool mesDif) {
  const double corrigido = valor / valorRescisao * valorPgto;
  const double taxa = mesDif ? 0.10 : 0.05;
  return (corrigido - valor) + corrigido * taxa + valor * 0.005;
}

double TnmoxDPGRFCCalcAtraso::BuscaIndices(pl::TDateTime dataCotacao) {
  FParams->ParamByName("DataCotacao").SetAsDateTime(pl::DateOf(dataCotacao));
  FParams->ParamByName("TipoMoeda").SetAsInteger(kTipoMoedaITRD);
  if (!FcurCotacao)
    FcurCotacao = pl::ExecutarSQL("Cotacao03", *FParams);
  else
    pl::RefreshSQL(*FcurCotacao, *FParams);
  // A zero quotation would divide the correction by zero: it counts as
  // missing.
  if (FcurCotacao->IsEmpty() || FcurCotacao->Fields(0)->IsNull() || FcurCotacao->Fields(0)->AsFloat() == 0.0)
    throw pl::Exception(pl::Format("Não está cadastrada a cotação do tipo da moeda 3 (ITRD) para data %s.",
                                   {pl::Variant(pl::DateToStr(pl::DateOf(dataCotacao)))}));
  return FcurCotacao->Fields(0)->AsFloat();
}

std::string TnmoxDPGRFCCalcAtraso::CriarSQL(pl::TDateTime dataAtraso) {
  const std::string grupo = pl::Trim(Param("CodigoGrupoProc"));
  const std::string empresas = pl::Trim(Param("Empresas"));
  const std::string estabs = pl::Trim(Param("Estabs"));
  const std::string organs = pl::Trim(Param("Organs"));
  const std::string funcs = pl::Trim(Param("Funcs"));
  const std::string tipos = pl::Trim(Param("TiposContrs"));
  const std::string sinds = pl::Trim(Param("Sinds"));
  const std::string d = pl::DataParaSQL(pl::DateOf(dataAtraso));
  const bool comGrupo = !grupo.empty() && grupo != "0";

  std::string sql =
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, R.VALORMESANT,"
      " R.VALORMES, R.VALORMULTA, R.VALORINDEN, R.TIPORESCISAO FROM RESCISAO R";
  if (comGrupo) sql += " JOIN GRUPOEMPRESA GE ON R.CODIGOEMPRESA = GE.CODIGOEMPRESAPROC";
  if (!tipos.empty() || !sinds.empty())
    sql += " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
           " JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
           " AND FS.DATAINICIAL = (SELECT MAX(FS2.DATAINICIAL) FROM FUNCSINDICATO FS2"
           " WHERE FS2.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
           " AND FS2.DATAINICIAL <= " + d + ")";
  if (!estabs.empty() || !organs.empty())
    sql += " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = R.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
           " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2"
           " WHERE FL2.CODIGOEMPRESA = R.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
           " AND FL2.DATATRANSF <= " + d + ")";
  sql += " WHERE 1 = 1";
  if (comGrupo) sql += pl::FilterInterval("GE.CODIGOGRUPOPROC", grupo);
  if (!empresas.empty()) sql += pl::FilterInterval("R.CODIGOEMPRESA", empresas);
  if (!estabs.empty()) sql += pl::FilterInterval("FL.CODIGOESTAB", estabs);
  if (!organs.empty()) sql += pl::FilterInterval("FL.CLASSIFORGAN", organs, pl::tiString);
  if (!funcs.empty()) sql += pl::FilterInterval("R.CODIGOFUNCCONTR", funcs);
  if (!tipos.empty()) sql += pl::FilterInterval("F.CODIGOTIPOCONTR", tipos);
  if (!sinds.empty()) sql += pl::FilterInterval("FS.CODIGOSIND", sinds);
  if (!pl::Trim(Param("DataIniResc")).empty())
    sql += " AND R.DATARESC >= " + pl::DataParaSQL(Item("DataIniResc").GetAsDate());
  if (!pl::Trim(Param("DataFinalResc")).empty())
    sql += " AND R.DATARESC <= " + pl::DataParaSQL(Item("DataFinalResc").GetAsDate());
  sql += " ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR";
  return sql;
}

void TnmoxDPGRFCCalcAtraso::DoProcess() {
  const pl::TDateTime d = pl::DateOf(Item("DataCalcAtraso").GetAsDate());
  const bool complAPartirNormal = pl::Trim(Param("RescComplAPartir")) == "2";
  struct TLiberar {
    TnmoxDPGRFCCalcAtraso& t;
    ~TLiberar() {
      t.FParams.reset();
      t.FcurCotacao.reset();
    }
  } liberar{*this};

  auto rescisoes = pl::ExecutarSQL(CriarSQL(d));
  FParams = std::make_unique<pl::TParams>();
  FParams->Add("pCodigoEmpresa", pl::ftInteger);
  FParams->Add("pCodigoFuncContr", pl::ftInteger);
  FParams->Add("pComplementar", pl::ftInteger);
  FParams->Add("pDataCalcAtrasoGRFC", pl::ftDateTime);
  FParams->Add("pJAMMesAnt", pl::ftFloat);
  FParams->Add("pJAMMes", pl::ftFloat);
  FParams->Add("pJAMMulta", pl::ftFloat);
  FParams->Add("pJAMInden", pl::ftFloat);
  FParams->Add("DataCotacao", pl::ftDateTime);
  FParams->Add("TipoMoeda", pl::ftInteger);
  auto upd = pl::GerarDBModelClientDataSet("RescisaoUpd2");

  const double ipay = BuscaIndices(d);
  bool temAnterior = false;
  int empAnt = 0, contrAnt = 0;
  pl::TDateTime pgtoAnt = 0;
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    const int empresa = rescisoes->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int contrato = rescisoes->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const pl::TDateTime pgtoProprio =
        rescisoes->FieldByName("DATAPGTORESC")->IsNull() ? 0 : pl::DateOf(rescisoes->FieldByName("DATAPGTORESC")->AsDateTime());
    FParams->ParamByName("pCodigoEmpresa").SetAsInteger(empresa);
    FParams->ParamByName("pCodigoFuncContr").SetAsInteger(contrato);
    FParams->ParamByName("pComplementar").SetAsInteger(rescisoes->FieldByName("COMPLEMENTAR")->AsInteger());
    FParams->ParamByName("pDataCalcAtrasoGRFC").SetAsDateTime(d);
    double jamMesAnt = 0, jamMes = 0, jamMulta = 0, jamInden = 0;

    pl::TDateTime p = pgtoProprio;
    // A complementary termination counted from the normal one's payment:
    // the payment date of the row before it, when it is of the same contract.
    if (complAPartirNormal && rescisoes->FieldByName("TIPORESCISAO")->AsInteger() != 1 && temAnterior &&
        empAnt == empresa && contrAnt == contrato)
      p = pgtoAnt;
    const pl::TDateTime v = VencimentoMesAnterior(p);
    if (d > v) jamMesAnt = ValorCorrigido(Valor(*rescisoes, "VALORMESANT"), BuscaIndices(v), ipay, MesDiferente(d, v));
    const double ip = BuscaIndices(p);
    if (d > p) {
      const bool mesDif = MesDiferente(d, p);
      jamMes = ValorCorrigido(Valor(*rescisoes, "VALORMES"), ip, ipay, mesDif);
      jamMulta = ValorCorrigido(Valor(*rescisoes, "VALORMULTA"), ip, ipay, mesDif);
      jamInden = ValorCorrigido(Valor(*rescisoes, "VALORINDEN"), ip, ipay, mesDif);
    }
    // Recorded in cents, the columns' scale.
    FParams->ParamByName("pJAMMesAnt").SetAsFloat(pl::RoundValor(jamMesAnt, 2));
    FParams->ParamByName("pJAMMes").SetAsFloat(pl::RoundValor(jamMes, 2));
    FParams->ParamByName("pJAMMulta").SetAsFloat(pl::RoundValor(jamMulta, 2));
    FParams->ParamByName("pJAMInden").SetAsFloat(pl::RoundValor(jamInden, 2));
    {
      pl::TTransacao trans;
      upd->Execute(*FParams);
      trans.Commit();
    }
    temAnterior = true;
    empAnt = empresa;
    contrAnt = contrato;
    pgtoAnt = pgtoProprio;
  }
  pl::AtualizarDM("TnMoxDMFGTSRescisao", "", 0);
  pl::AtualizarDM("TnMoxDCFGTSRescisao", "", 0);
  pl::nShowMessage("Processo Concluído");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPGRFCCalcAtraso);
