/*
 * Generates the monthly FGTS of the selected companies, either as a SEFIP file or as FGTS Digital
 * debits, depending on the competence. Executar settles the mode flags first, and DoProcess then
 * sets the month's dates, clears earlier debits and picks the path: ExecutarFGTSDigital runs the
 * generator for three tax codes, then compensates and checks the result, while ExecutarSefip runs
 * it once with the form's code. The form handlers keep dependent items in step through
 * AplicarModo, with ajustando_ holding off re-entry. FDataInicial and FDataFinal are shared by the
 * later steps, which therefore depend on DoProcess having set them.
 */
#include "staffdesk/declarations/sefip/nmoxDPSefip.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/brand/AlteracoesEmpresa.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nMoxMultaRescisoriaFGTS.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The closing notice of an FGTS Digital run: the debits recorded for the
// competence (count and total) or why there are none; no SEFIP file is
// written for an FGTS Digital competence.
std::pair<int, std::string> ResumoDebitosFGTSDigital(const std::string& selecao, pl::TDateTime competencia) {
  // The selection is glued behind an existing condition, so it must be empty or begin with its own
  // conjunction. It must also name its columns through EST, the alias that both queries give to
  // their table.
  const pl::Variant ini = pl::Variant::FromDate(competencia);
  const std::string mes = pl::FormatDateTime("mm/yyyy", competencia);
  // Before the law's date only the configuration makes it FGTS Digital.
  const std::string semArquivo = competencia < pl::TnConfig::InicioFGTSDigital()
                                     ? " Arquivo SEFIP não gerado: " + pl::nConfig().RegraFGTSDigital()
                                     : std::string(" Arquivo SEFIP não gerado: a competência é do FGTS Digital.");
  auto ds = pl::ExecutarSQL(
      "SELECT COUNT(*) AS N, SUM(EST.VALORDEBITO) AS V FROM DEBITOFGTS EST WHERE EST.DATALCTOCTR = :D" + selecao,
      pl::VarArrayOf({ini}));
  const int n = ds->FieldByName("N")->AsInteger();
  // SUM over no rows is NULL, which is read here as a total of zero.
  const double total = ds->FieldByName("V")->IsNull() ? 0 : ds->FieldByName("V")->AsFloat();
  if (n > 0)
    return {pl::ntMsgInformacao, "Débitos do FGTS Digital registrados na competência " + mes + ": " +
                                     std::to_string(n) + ", total R$ " + pl::FormatFloat("###,###,##0.00", total) + "." +
                                     semArquivo};
  // With no debit found, a second count tells the two causes apart: no S-5003 return for the
  // competence at all, or returns that produced no debit. Both end as a warning, while a run with
  // debits ends as information.
  auto r = pl::ExecutarSQL("SELECT COUNT(*) AS N FROM ESOCIALEVENTORETORNO5003 EST WHERE EST.PERAPUR = :D" + selecao,
                           pl::VarArrayOf({ini}));
  if (r->FieldByName("N")->AsInteger() == 0)
    return {pl::ntMsgAviso, "Nenhum débito do FGTS Digital registrado na competência " + mes +
                                ": não há retorno S-5003 da competência importado." + semArquivo};
  return {pl::ntMsgAviso, "Nenhum débito do FGTS Digital registrado na competência " + mes +
                              ": os retornos S-5003 importados não deram valor a recolher." + semArquivo};
}
// Passed to the tax control, which validates code and variation within this group, and to the
// clearing module in ExecutarFGTSDigital.
const char* const kGrupoFGTS = "4.01";
// The look-up screen of the FGTS taxes only (hosted edition).
const char* const kConsultaImpostoFGTS = "nKivDCImpostoGrupoFGTSSomente";
// Stored "no" of the no/yes enumeration (CAUSADEMISSAO.EMITEGRFC).
const char* const kNao = "0";

// Aliases and stored values are tested as literals across the class, for example "5" of TipoArq1
// or 2 of BuscarPorteEmp, so renaming or renumbering an entry means searching the code too. Nearly
// all items are text, even dates and numbers, and pass through LerData and Int before use.
const pl::ParamItemDef kForm[] = {
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "TipoArq1", .Caption = "Tipo do Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Normal Complementar=5;13º Salário=2", .Hint = "Tipo do Arquivo",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoImposto", .Dicionario = "CODIGOIMPOSTO", .Tipo = TnTipoValor::Texto},
    {.Alias = "pVariacaoImposto", .Dicionario = "VARIACAOIMPOSTO", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoPerCalculoAgrupador", .Caption = "Código Período de Cálculo Agrupador",
     .Dicionario = "CODIGOPERCALCULO", .Hint = "Código do Período de Cálculo Agrupador", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoSindDissidio", .Caption = "Código Dissídio", .Dicionario = "CODIGOSINDDISSIDIO",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Tipo = TnTipoValor::Texto},
    {.Alias = "ModalidadeArquivo", .Caption = "Modalidade do Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Branco - Recolhimento ao FGTS e Declaração à Previdência=0;1 - Declaração ao FGTS e à "
                       "Previdência=1;9 - Confirmação Informações anteriores - Rec/Decl ao FGTS e Decl à "
                       "Previdência=9",
     .Hint = "Modalidade do Arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "FuncsFiltro", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "Códigos dos Funcionários", .Tipo = TnTipoValor::Texto},
    {.Alias = "GFIPDecl", .Caption = "GFIP Declaratória", .Dicionario = "DICSIMNAO", .Hint = "GFIP Declaratória"},
    {.Alias = "RecolFGTS", .Caption = "Recolhimento FGTS", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "GRF no prazo=1;GRF em atraso=2;GRF em atraso - Ação Fiscal=3;Individualização=5;"
                       "Individualização - Ação fiscal=6;Branco=7",
     .Hint = "Indicador de recolhimento FGTS", .Tipo = TnTipoValor::Texto},
    {.Alias = "DataVctoGFIP", .Caption = "Data Vencimento GFIP", .Dicionario = "DICDATA",
     .Hint = "Data de Vencimento GFIP", .Tipo = TnTipoValor::Texto},
    {.Alias = "DataRecolGFIP", .Caption = "Data Recolhimento GFIP", .Dicionario = "DICDATA",
     .Hint = "Data de Recolhimento GFIP", .Tipo = TnTipoValor::Texto},
    {.Alias = "TipoGPS1", .Caption = "Tipo GPS", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Prazo=1;Atraso=2;Não Gera=3",
     .Hint = "Tipo da GPS", .Tipo = TnTipoValor::Texto},
    {.Alias = "DataRecolGPS", .Caption = "Data Recolhimento GPS", .Dicionario = "DICDATA",
     .Hint = "Data de Recolhimento GPS", .Tipo = TnTipoValor::Texto},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Texto},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Texto},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Códigos das Filiais", .Tipo = TnTipoValor::Texto},
    {.Alias = "pGerarProdutorRural", .Caption = "Gerar Produtor Rural", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Com Liminar / a partir 01/2018=2",
     .Hint = "Gerar o Registro 12 campo 8 e 15, com as informação do produtor Rural com Liminar",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "Organograma", .Caption = "Organograma", .Dicionario = "DICSIMNAO", .Hint = "Organograma"},
    {.Alias = "CodigoFPAS", .Caption = "FPAS", .Dicionario = "DICINTEIRO3", .Hint = "Código FPAS",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "BuscarPorteEmp", .Caption = "Buscar Porte Empresa", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa=1;Outra Empresa=2", .Hint = "Buscar o Porte da Empresa de Onde?",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "CodigoOutEmp", .Caption = "Outra Empresa", .Consult = "nmoxDCOutraEmpresa",
     .Hint = "Código da Outra Empresa", .Tipo = TnTipoValor::Texto},
    {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .Consult = "nmoxDCFuncionario",
     .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true, .Hint = "Códigos dos Funcionários",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "Tercs", .Caption = "Terceiros", .Dicionario = "CODIGOTERC", .ConsultMultSelect = true,
     .Hint = "Códigos dos Terceiros", .Tipo = TnTipoValor::Texto},
    {.Alias = "RespArq", .Caption = "Responsável Pelo Arquivo", .Dicionario = "CODIGOCONT",
     .Hint = "Responsável pelo Arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "PessoaContato", .Caption = "Pessoa de Contato", .Dicionario = "CODIGOCONT", .Hint = "Pessoa de Contato",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "PastaArq", .Caption = "Pasta geração arquivo", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "VersaoValid", .Caption = "Versão Validador", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "5.00=500;6.00=600", .Hint = "Versão Validador", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false, .Tipo = TnTipoValor::Texto},
    {.Alias = "pGerarArqSeparado", .Caption = "pGerarArqSeparado", .Dicionario = "DICSIMNAO",
     .Hint = "pGerarArqSeparado", .Visible = false},
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG", .Visible = false,
     .Tipo = TnTipoValor::Texto},
};

// Items that only SEFIP mode uses.
const char* const kItensSefip[] = {"ModalidadeArquivo", "FuncsFiltro", "RecolFGTS",     "DataVctoGFIP",
                                   "DataRecolGFIP",     "TipoGPS1",    "DataRecolGPS",  "pGerarProdutorRural",
                                   "Organograma",       "RespArq",     "PessoaContato", "PastaArq"};

// A competence or date typed as "dd/mm/yyyy" or "mm/yyyy"; 0 when neither.
pl::TDateTime LerData(const std::string& texto) {
  // The text is tried as a full date first and only then with "01/" in front: "03/2025" becomes
  // 01/03/2025, while "15/03/2025" keeps its day 15. Code that needs the first of the month must
  // still apply StartOfTheMonth.
  const std::string t = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (t.empty()) return 0;
  if (pl::TryStrToDateTime(t, d)) return d;
  if (pl::TryStrToDateTime("01/" + t, d)) return d;
  return 0;
}

// Blank and non-numeric texts both become 0, so for form numbers 0 also stands for "not filled";
// ValidarDado relies on this when it refuses a tax code below 1.
int Int(const std::string& texto) { return pl::StrToIntDef(pl::Trim(texto), 0); }
bool Nulo(const pl::TnClientDataSet& ds, const char* c) { return ds.FieldByName(c)->IsNull(); }
// NULL reads as 0. The left joins of VerificarFormaGeracao depend on it: a company without a debit
// shows key 0.
int I(const pl::TnClientDataSet& ds, const char* c) { return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsInteger(); }
double F(const pl::TnClientDataSet& ds, const char* c) { return Nulo(ds, c) ? 0 : ds.FieldByName(c)->AsFloat(); }
// Currency amounts compared exactly: in units of 1/10000.
long long Moeda(double v) { return std::llround(v * 10000.0); }

// Drops the time of day, so the literal is a pure date when compared with a date column.
std::string DataSQL(pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(pl::DateOf(d))); }

}  // namespace

TnmoxDPSefip::TnmoxDPSefip() = default;
TnmoxDPSefip::~TnmoxDPSefip() = default;

void TnmoxDPSefip::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("SEFIP/FGTS Digital");
  a.MenuIndex = 20;
  a.ShortCut = 0x4000 | 0x2000 | 'I';  // Ctrl+Shift+I
  a.ImageIndex = 414;
}

std::span<const pl::ParamItemDef> TnmoxDPSefip::FormParams() const { return kForm; }

void TnmoxDPSefip::DataModuleCreate() {
  TnDMDeclaracao::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnmoxDPSefip::DataModuleDestroy() {
  TnDMDeclaracao::DataModuleDestroy();
  // The generator outlives a run, because ExecutarSefip creates it once and uses it again; it is
  // released here.
  FSou.reset();
}

pl::TDateTime TnmoxDPSefip::Compet() const { return LerData(Param("Compet")); }

bool TnmoxDPSefip::ModoSefip() const {
  const pl::TDateTime c = Compet();
  // An empty or unreadable competence counts as SEFIP mode, so the SEFIP items stay open until a
  // month decides. A public body stays in SEFIP mode even for an FGTS Digital competence.
  if (c == 0) return true;
  auto f = TnMoxUtilFGTSDigital::New();
  return !f->EhFGTSDigital(c) || f->EhOrgaoPublicoParaSefip(c, 0);
}

pl::TDateTime TnmoxDPSefip::DataVencimento(pl::TDateTime base, bool domingoDois) {
  // The base must be the first of a month for the 20th to come out. Both branches step back from a
  // weekend to Friday: base 01/07/2025 gives Sunday 20/07/2025 and then 18/07/2025, and base
  // 01/09/2025 gives Saturday 20/09/2025 and then 19/09/2025.
  pl::TDateTime d = base + 19;
  if (domingoDois) {
    if (pl::DayOfWeek(d) == 1) d -= 2;
    else if (pl::DayOfWeek(d) == 7) d -= 1;
    return d;
  }
  while (pl::DayOfWeek(d) == 1 || pl::DayOfWeek(d) == 7) d -= 1;
  return d;
}

std::string TnmoxDPSefip::FiltroPeriodoAgrupador(const std::string& filtro) {
  return pl::Trim(filtro).empty() ? std::string(" (T_T.CODIGOTIPOCALC = 9)")
                                  : filtro + " and (T_T.CODIGOTIPOCALC = 9) ";
}

namespace {

// The group period of a grouping period of a company, with its competence.
std::unique_ptr<pl::TnClientDataSet> PeriodoAgrupador(int empresa, int periodo) {
  // The inner join returns nothing for a period without its PERIODOCALCULOOUTINF row, so callers
  // have to test for an empty result before reading the dates.
  return pl::ExecutarSQL(
      "SELECT O.PERIODOINICIAL, O.PERIODOFINAL, P.COMPET FROM PERIODOCALCULOOUTINF O JOIN PERIODOCALCULO P "
      "ON P.CODIGOEMPRESA = O.CODIGOEMPRESA AND P.CODIGOPERCALCULO = O.CODIGOPERCALCULO "
      "WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA AND O.CODIGOPERCALCULO = :CODIGOPERCALCULO",
      pl::VarArrayOf({empresa, periodo}));
}

std::string TextoData(const pl::TnClientDataSet& ds, const char* c) {
  return ds.FieldByName(c)->IsNull() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", ds.FieldByName(c)->AsDateTime());
}

}  // namespace

std::map<std::string, std::string> TnmoxDPSefip::PegarDadosPeriodoCalculoAgrupador(int codigoPerCalculoAgrupador) {
  // The company comes from the session's external variable and not from the Empresas item. A
  // period that is not found gives an empty map, and a NULL date gives an empty text under its
  // key.
  const int empresa = pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0);
  auto ds = PeriodoAgrupador(empresa, codigoPerCalculoAgrupador);
  ds->First();
  if (ds->Eof()) return {};
  return {{"Compet", TextoData(*ds, "COMPET")},
          {"PeriodoInicial", TextoData(*ds, "PERIODOINICIAL")},
          {"PeriodoFinal", TextoData(*ds, "PERIODOFINAL")}};
}

void TnmoxDPSefip::DepoisConfigurar(pl::TnFrmVisual& form) {
  // Narrows the look-up to calculation type 9, the same type that ValidarDado demands of a
  // grouping period.
  EdFindFieldControl("pCodigoPerCalculoAgrupador").OnFiltroLookup = [](pl::TnFraControle&, std::string& filtro) {
    filtro = FiltroPeriodoAgrupador(filtro);
  };
  TnDMDeclaracao::DepoisConfigurar(form);
  FControleImposto = std::make_unique<TnControleImpostoProcesso>();
  FControleImposto->SetControles("pCodigoImposto", "pVariacaoImposto");
  FControleImposto->Limpar();
  FControleImposto->CriarControleImposto();
  FControleImposto->SetGrupo(kGrupoFGTS);
  // The defaults are set with ajustando_ raised, so the change handler does not react to each
  // half-filled state; the call to AplicarModo at the end brings all dependent items in line once.
  // In test mode no default is set, but AplicarModo still runs.
  if (!pl::ModoTeste()) {
    ajustando_ = true;
    SetControlValues("TipoGPS1", "1");
    SetControlValues("TipoArq1", "1");
    // Codes 650 and 660 go only with file type 5, and the type has just been set to 1. Left in
    // place, the code would make AplicarModo turn the type back to 5.
    if (Int(Param("pCodigoImposto")) == 650 || Int(Param("pCodigoImposto")) == 660)
      SetControlValues("pCodigoImposto", "");
    EdEnabledField("ModalidadeArquivo", true);
    SetControlValues("VersaoValid", "600");
    SetControlValues("Organograma", "0");
    EdEnabledField("BuscarPorteEmp", true);
    SetControlValues("BuscarPorteEmp", "1");
    SetControlValues("ModalidadeArquivo", "0");
    SetControlValues("GFIPDecl", "0");
    SetControlValues("Compet", pl::PegarValorExternalVar("gCompetCalculo"));
    SetControlValues("CodigoFPAS", "0");
    SetControlValues("pGerarProdutorRural", "1");
    ajustando_ = false;
  }
  // The hosted edition looks the tax up among the FGTS taxes only.
  if (pl::EhCloud())
    for (const char* a : {"pCodigoImposto", "pVariacaoImposto"})
      EdFindFieldControl(a).Item().Consult = kConsultaImpostoFGTS;
  // Has to come after ajustando_ is lowered, since AplicarModo returns at once while the flag is
  // up.
  AplicarModo();
}

// The items that follow the competence, the file type and the tax code.
void TnmoxDPSefip::AplicarModo() {
  // The values set below can come back as change notices; the flag keeps them from starting this
  // method again.
  if (ajustando_) return;
  ajustando_ = true;
  try {
    const bool sefip = ModoSefip();
    const std::string tipo = pl::Trim(Param("TipoArq1"));
    const int imposto = Int(Param("pCodigoImposto"));
    // Tax 650 or 660 forces the complementary type: 650 typed with type 1 turns the type into 5.
    // The type is read again right after, so the rest works with the new value. The change handler
    // is held off meanwhile, so the file modality is not preset as it is when the user picks type
    // 5.
    if ((imposto == 650 || imposto == 660) && tipo != "5") SetControlValues("TipoArq1", "5");
    const bool tipo5 = pl::Trim(Param("TipoArq1")) == "5";
    for (const char* a : kItensSefip) EdEnabledField(a, sefip);
    EdRequiredField("RespArq", sefip);
    EdRequiredField("PessoaContato", sefip);
    EdRequiredField("PastaArq", sefip);
    // In SEFIP mode the tax is free to choose. In FGTS Digital mode it opens only for type 5,
    // because the other types get a fixed code below.
    EdEnabledField("pCodigoImposto", tipo5 || sefip);
    EdEnabledField("pVariacaoImposto", tipo5 || sefip);
    // Code 1000 is what DoProcess tests to choose ExecutarFGTSDigital. Type 5 keeps its own code
    // and so goes through ExecutarSefip even in FGTS Digital mode. The company size source returns
    // to 1 before it is read below, which also closes and empties the other company.
    if (!sefip) {
      if (!tipo5) SetControlValues("pCodigoImposto", "1000");
      SetControlValues("pVariacaoImposto", "71");
      SetControlValues("RespArq", "");
      SetControlValues("PessoaContato", "");
      SetControlValues("BuscarPorteEmp", "1");
    }
    // The other company is reachable while the size comes from it.
    const bool outra = Int(Param("BuscarPorteEmp")) == 2;
    EdEnabledField("BuscarPorteEmp", Int(Param("Organograma")) == 0 && sefip);
    EdEnabledField("CodigoOutEmp", outra);
    if (!outra) SetControlValues("CodigoOutEmp", "");
    EdEnabledField("CodigoFPAS", Int(Param("pGerarProdutorRural")) == 2);
    // A processing group and a typed company list exclude each other: any text in the group item
    // closes Empresas.
    const bool grupo = !pl::Trim(Param("CodigoGrupoProc")).empty();
    EdEnabledField("Empresas", !grupo);
    // True when the competence range does not apply, which is the case for every combination but
    // type 5 with tax 650 or 660. Values left from an earlier choice are then emptied, so
    // VerificarPeriodoComplementar does not act on a range the user can no longer see as active.
    const bool faixa = !tipo5 || (imposto != 650 && imposto != 660);
    if (faixa) {
      SetControlValues("pCompetIni", "");
      SetControlValues("pCompetFim", "");
    }
    EdEnabledField("pCompetIni", !faixa && sefip);
    EdEnabledField("pCompetFim", !faixa && sefip);
  } catch (...) {
    // Without lowering the flag on the error path, later changes would be ignored, because both
    // this method and the change handler return while it is up.
    ajustando_ = false;
    throw;
  }
  ajustando_ = false;
}

void TnmoxDPSefip::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  if (ajustando_) return;
  if (pl::SameText(item.Alias, "ModalidadeArquivo")) {
    const std::string m = pl::Trim(Param("ModalidadeArquivo"));
    item.Caption = (m == "0" || m == "7") ? "Funcionários a Declarar" : "Funcionários a Recolher";
    // The 13th salary type does not accept modality 0. The value is put back to 1 before the
    // exception, under the flag, so the form is left in a valid state and the correction is not
    // handled as a user change.
    if (pl::Trim(Param("TipoArq1")) == "2" && m == "0") {
      ajustando_ = true;
      SetControlValues("ModalidadeArquivo", "1");
      ajustando_ = false;
      throw pl::Exception("Modalidade não permitida para esse tipo de arquivo.");
    }
    return;
  }
  if (pl::SameText(item.Alias, "TipoArq1")) {
    const std::string t = pl::Trim(Param("TipoArq1"));
    // Choosing a type presets the modality it starts from: 1 for the 13th salary, 0 for the normal
    // and complementary types. The flag keeps this preset from entering the modality branch above.
    ajustando_ = true;
    if (t == "2") SetControlValues("ModalidadeArquivo", "1");
    else if (t == "1" || t == "5") SetControlValues("ModalidadeArquivo", "0");
    ajustando_ = false;
  }
  if (pl::SameText(item.Alias, "Compet") || pl::SameText(item.Alias, "TipoArq1") ||
      pl::SameText(item.Alias, "pCodigoImposto") || pl::SameText(item.Alias, "CodigoGrupoProc") ||
      pl::SameText(item.Alias, "Organograma") || pl::SameText(item.Alias, "BuscarPorteEmp") ||
      pl::SameText(item.Alias, "pGerarProdutorRural")) {
    // The company list follows the group first; AplicarModo then decides whether that item stays
    // open.
    if (pl::SameText(item.Alias, "CodigoGrupoProc")) AjustarEmpresasPeloGrupo(true);
    AplicarModo();
  }
}

void TnmoxDPSefip::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamExit(item);
  const auto dd = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  const bool compet = pl::SameText(item.Alias, "Compet");
  // The GPS date is the 20th of the next month for types 1 and 5, but of the competence's own
  // month for type 2. For 12/2024, type 1 proposes 20/01/2025 and type 2 proposes 20/12/2024. With
  // no valid competence the date on the form is left alone.
  if (compet || pl::SameText(item.Alias, "TipoArq1")) {
    const pl::TDateTime c = Compet();
    const std::string t = pl::Trim(Param("TipoArq1"));
    pl::TDateTime gps = 0;
    if (c != 0 && (t == "1" || t == "5")) gps = pl::IncMonth(c, 1);
    else if (t == "2") gps = c;
    if (gps != 0) SetControlValues("DataRecolGPS", dd(DataVencimento(gps, false)));
  }
  if (compet) {
    const pl::TDateTime c = Compet();
    if (c != 0) {
      // Due and collection dates start equal, both from the 20th of the next month moved back from
      // a weekend. Leaving the due date item later copies it to the collection date again, but a
      // change of the collection date does not travel back.
      const std::string v = dd(DataVencimento(pl::IncMonth(c, 1), true));
      SetControlValues("DataVctoGFIP", v);
      SetControlValues("DataRecolGFIP", v);
    }
    pl::TnpqParamItem& rural = Item("pGerarProdutorRural");
    // Only the labels change from 01/2018 on; the stored values stay 1 and 2, so the code that
    // tests for 2 works for both periods. The choice returns to 1 each time the competence is
    // left, so a 2 has to be picked after the month.
    rural.CtrlNameValues = c >= pl::EncodeDate(2018, 1, 1) ? "Não=1;Sim=2" : "Normal=1;Com Liminar=2";
    SetControlValues("pGerarProdutorRural", "1");
  } else if (pl::SameText(item.Alias, "DataVctoGFIP")) {
    if (!pl::Trim(Param("DataVctoGFIP")).empty()) SetControlValues("DataRecolGFIP", Param("DataVctoGFIP"));
  } else if (pl::SameText(item.Alias, "pCodigoPerCalculoAgrupador") ||
             pl::SameText(item.Alias, "pCodigoSindDissidio")) {
    const bool agrupador = pl::SameText(item.Alias, "pCodigoPerCalculoAgrupador");
    const std::string valor = pl::Trim(Param(item.Alias));
    if (valor.empty()) return;
    const int empresa = pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0);
    // Three sources feed the same three columns: the grouping period, the payroll dates of type 7
    // periods for an agreement with file type 5, or the PERIODOCALCULOOUTINF dates for an
    // agreement with another type. The shared names let one block below fill the form from
    // whichever was read.
    std::unique_ptr<pl::TnClientDataSet> ds;
    if (agrupador)
      ds = PeriodoAgrupador(empresa, Int(valor));
    else if (pl::Trim(Param("TipoArq1")) == "5")
      ds = pl::ExecutarSQL(
          "SELECT PC.DATAINICIALFOLHA AS PERIODOINICIAL, PC.DATAFINALFOLHA AS PERIODOFINAL, PC.COMPET "
          "FROM PERIODOCALCULO PC WHERE PC.CODIGOTIPOCALC = 7 AND PC.CODIGOEMPRESA = :CODIGOEMPRESA "
          "AND PC.CODIGOSINDDISSIDIOEMP = :CODIGOSINDDISSIDIO",
          pl::VarArrayOf({empresa, Int(valor)}));
    else
      ds = pl::ExecutarSQL(
          "SELECT O.PERIODOINICIAL, O.PERIODOFINAL, P.COMPET FROM PERIODOCALCULOOUTINF O JOIN PERIODOCALCULO P "
          "ON P.CODIGOEMPRESA = O.CODIGOEMPRESA AND P.CODIGOPERCALCULO = O.CODIGOPERCALCULO "
          "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOSINDDISSIDIOEMP = :CODIGOSINDDISSIDIO",
          pl::VarArrayOf({empresa, Int(valor)}));
    ds->First();
    // A code that finds no period leaves the competence and the range as they were.
    if (ds->Eof()) return;
    auto texto = [&](const char* c) { return Nulo(*ds, c) ? std::string() : dd(ds->FieldByName(c)->AsDateTime()); };
    // The competence is written as a full date, which LerData reads as well as "mm/yyyy". A NULL
    // date empties its item.
    SetControlValues("Compet", texto("COMPET"));
    SetControlValues("pCompetIni", texto("PERIODOINICIAL"));
    SetControlValues("pCompetFim", texto("PERIODOFINAL"));
  }
}

void TnmoxDPSefip::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

void TnmoxDPSefip::ValidarDado() {
  // The month decides which items are required: a month that is none is
  // named before any item its mode would ask for.
  const std::string competencia = pl::Trim(Param("Compet"));
  if (!competencia.empty() && Compet() == 0)
    throw pl::EnParam(Item("Compet"), "Competência inválida: \"" + competencia + "\" (informe mm/aaaa).");
  TnDMDeclaracao::ValidarDado();
  auto fgts = TnMoxUtilFGTSDigital::New();
  const int imposto = Int(Param("pCodigoImposto"));
  const int variacao = Int(Param("pVariacaoImposto"));
  const std::string tipo = pl::Trim(Param("TipoArq1"));
  const pl::TDateTime compet = Compet();
  // FEhFGTSDigital is the flag Executar sets, while the public body test is made here with company
  // 0. Code 1000 is refused when neither of the two holds.
  if (!FEhFGTSDigital && !fgts->EhOrgaoPublicoParaSefip(compet, 0) && imposto == 1000)
    throw pl::EnParam(Item("pCodigoImposto"),
                      "Código de imposto válido somente para competência posterior ao FGTS Digital");
  // Together with the next check this ties code and type: 1000 never goes with type 5, and in FGTS
  // Digital mode type 5 goes only with 650 or 660.
  if (tipo == "5" && imposto == 1000)
    throw pl::EnParam(Item("TipoArq1"), "Código de imposto válido somente para o Tipo de Arquivo Normal ou 13º Salário");
  if (imposto != 650 && imposto != 660 && FEhFGTSDigital && tipo == "5")
    throw pl::EnParam(Item("pCodigoImposto"), "Para Tipo do Arquivo Normal Complementar informar o Código Imposto 650/660");
  // Test mode stops after the competence and tax combination rules. The required items, the
  // queries below and the rounding permission are then left out, so FPodeArredondarValores keeps
  // its previous value.
  if (pl::ModoTeste()) return;
  if (tipo != "1" && tipo != "2" && tipo != "5") throw pl::Exception("Tipo do Arquivo Inválido!");
  const std::string gps = pl::Trim(Param("TipoGPS1"));
  // A blank GPS type passes only in FGTS Digital mode, where AplicarModo disables the item.
  if (!(gps.empty() && FEhFGTSDigital) && gps != "1" && gps != "2" && gps != "3")
    throw pl::Exception("Tipo da G.P.S. Inválido!");
  const int porte = Int(Param("BuscarPorteEmp"));
  if (porte < 1 || porte > 2) throw pl::Exception("Buscar Porte Empresa Inválido!");
  if (imposto < 1) throw pl::Exception("Código do Recolhimento Inválido!");
  if (compet == 0) throw pl::Exception("Competência Inválida!");
  // These dates and the folder belong to the SEFIP file, and their items are disabled in FGTS
  // Digital mode, so demanding them there would block the run.
  if (!FEhFGTSDigital) {
    if (pl::Trim(Param("DataRecolGFIP")).empty()) throw pl::Exception("Data de Recolhimento da GFIP não pode ser vazia!");
    if (pl::Trim(Param("DataRecolGPS")).empty()) throw pl::Exception("Data de Recolhimento da GPS não pode ser vazia!");
    if (pl::Trim(Param("DataVctoGFIP")).empty()) throw pl::Exception("Data de Vencimento da GFIP não pode ser vazia!");
    // In FGTS Digital mode the folder is disabled and emptied by each run.
    if (pl::Trim(Param("PastaArq")).empty()) throw pl::Exception("Favor Informar a Pasta de Geração do Arquivo!");
  }
  // DepoisConfigurar normally creates this control. A run without a configured form arrives here
  // with none, and validating needs only the group, not the bound items.
  if (!FControleImposto) {
    FControleImposto = std::make_unique<TnControleImpostoProcesso>();
    FControleImposto->SetGrupo(kGrupoFGTS);
  }
  if (!FControleImposto->ValidarImpostoGrupo(imposto, variacao))
    throw pl::EnParam(Item("pCodigoImposto"), "Imposto (código de recolhimento e variação) incorreto.");
  const bool imp650 = imposto == 650 || imposto == 660;
  // The reverse of the rule in AplicarModo: 650 and 660 are refused unless the type is 5, also
  // when the values did not come through the form handlers.
  if (tipo != "5" && imp650) throw pl::Exception("Código de Imposto inválido para este Tipo de Arquivo.");
  const std::string agrupador = pl::Trim(Param("pCodigoPerCalculoAgrupador"));
  // The grouping period is looked up under the session's company. A code that does not exist there
  // fails in the same way as one with a calculation type other than 9.
  if (tipo == "5" && !agrupador.empty()) {
    const int empresa = pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0);
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        pl::VarArrayOf({empresa, Int(agrupador)}));
    ds->First();
    if (ds->Eof() || I(*ds, "CODIGOTIPOCALC") != 9)
      throw pl::Exception("Código do Período de Cálculo Agrupador Inválido!");
  }
  // For 650 and 660 the period can come from two places: a grouping period code, or both ends of
  // the range. One end alone is not enough.
  if (imp650 && agrupador.empty() &&
      (pl::Trim(Param("pCompetIni")).empty() || pl::Trim(Param("pCompetFim")).empty()))
    throw pl::Exception("É necessário especificar a competência inicial e final.");
  if (tipo == "2" && pl::MonthOf(compet) != 12)
    throw pl::Exception("Para 13º Salário a competência deve ser no mês de dezembro.");
  if (porte == 2 && pl::Trim(Param("CodigoOutEmp")).empty())
    throw pl::EnParam(Item("CodigoOutEmp"), "Código Outra Empresa Inválido!");
  // The rounding permission.
  FPodeArredondarValores = true;
  // The permission is one flag for the whole run, handed to the generator. It starts as granted
  // and is withdrawn for a competence from 03/2024 on, or when one listed company has its eSocial
  // period closed; that single company decides for all, so the loop stops there.
  const std::string empresas =
      pl::EmpresasGrupoCalculo(Int(Param("CodigoGrupoProc")), pl::Trim(Param("Empresas")), true);
  auto lista = pl::CriarListaEmpresa(empresas);
  const pl::TDateTime inicio = pl::StartOfTheMonth(compet);
  const int periodo = pl::BitLigado(tipo, std::int64_t{2}) ? 2 : 1;
  for (lista->First(); !lista->Eof(); lista->Next()) {
    if (inicio >= pl::EncodeDate(2024, 3, 1)) {
      FPodeArredondarValores = false;
      break;
    }
    // Under automatic payroll calculation the closed period is not checked, and only the date
    // limit can withdraw the permission.
    if (!pl::EhCalcAutoFolha() &&
        pl::VerificarPeriodoApuracaoESocialFechado(lista->Fields(0)->AsInteger(), inicio, periodo)) {
      FPodeArredondarValores = false;
      break;
    }
  }
}

void TnmoxDPSefip::Executar() {
  auto fgts = TnMoxUtilFGTSDigital::New();
  {
    // The mode flags are settled before the base Executar, because ValidarDado reads
    // FEhFGTSDigital and would otherwise judge by the mode of the previous run.
    const std::string empresas =
        pl::Trim(pl::EmpresasGrupoCalculo(Int(Param("CodigoGrupoProc")), pl::Trim(Param("Empresas")), true));
    const pl::TDateTime c = Compet();
    int empresa = 0;
    // Only the job executor names a company for the public body test, the first of the list:
    // "12;15" gives 12. Elsewhere 0 is passed.
    if (pl::EhExecutorJobs()) empresa = Int(empresas.substr(0, empresas.find(';')));
    const bool orgaoPublico = c != 0 && fgts->EhOrgaoPublicoParaSefip(c, empresa);
    // The two flags can differ: this one follows the configured rule, the next one only the legal
    // start date. ExecutarSefip uses the difference to report a file generated for a month that
    // the law places in FGTS Digital.
    FEhFGTSDigital = c != 0 && fgts->EhFGTSDigital(c) && !orgaoPublico;
    FFGTSDigitalPelaLei = c >= pl::TnConfig::InicioFGTSDigital() && !orgaoPublico;
  }
  FEhGrupoProcessamento = fgts->EhGrupoProcessamento(pl::Variant(pl::Trim(Param("CodigoGrupoProc"))));
  TnDMDeclaracao::Executar();
  // Only gives notices about regime, size or GPS changes within the range; what it finds does not
  // stop the processing.
  VerificarPeriodoComplementar();
  DoProcess();
}

void TnmoxDPSefip::VerificarPeriodoComplementar() {
  if (pl::Trim(Param("pCompetIni")).empty() || pl::Trim(Param("pCompetFim")).empty()) return;
  const int empresa = pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0);
  // The range is widened to whole months, so 03/2024 to 05/2024 is examined from 01/03/2024 to
  // 31/05/2024. The changes are looked up for the session's company, not for each selected one.
  const pl::TDateTime inicio = pl::StartOfTheMonth(LerData(Param("pCompetIni")));
  const pl::TDateTime fim = pl::EndOfTheMonth(LerData(Param("pCompetFim")));
  if (!pl::AlterouPorteRegimeEmpresa(empresa, inicio, fim) && !pl::AlterouGPS(empresa, inicio, fim)) return;
  const pl::TnNoMsg no = MsgTree(pl::ntMsgAviso, "Verificar Alterações do Regime/Porte Empresa no Período ou GPS no Período");
  MsgTree(pl::ntMsgInformacao,
          "Existem datas de alterações no Porte Empresa ou GPS dentro das competências da folha complementar. É "
          "necessário avaliar se houve alteração de percentuais nestas tabelas e incluir períodos agrupadores que "
          "compreendam estas alterações.",
          no);
}

std::string TnmoxDPSefip::CondicaoSelecao(const char* coluna) const {
  // A group is turned into its companies first. The result begins with its own conjunction, which
  // is why callers place "1 = 1" or another condition before it.
  return pl::FilterInterval(
      coluna,
      pl::Trim(pl::EmpresasGrupoCalculo(Int(Param("CodigoGrupoProc")), pl::Trim(Param("Empresas")), true)));
}

void TnmoxDPSefip::DoProcess() {
  // Runs on every way out of the processing, including an exception, so the collected automatic
  // settlements are executed and the progress panel is hidden. Errors are swallowed because one
  // leaving this destructor would end the program.
  struct TFim {
    TnmoxDPSefip& t;
    ~TFim() {
      try {
        t.FControleBaixasAutomaticas.ExecutarBaixas(t.GetMsgTreeLista());
      } catch (...) {
      }
      if (t.FProgresso) t.FProgresso->Esconder();
    }
  } fim{*this};
  // The month's bounds used by the clearing, the generation and the checks: for 02/2024 they are
  // 01/02/2024 and 29/02/2024, the day before the next month starts.
  FDataInicial = pl::StartOfTheMonth(Compet());
  FDataFinal = pl::IncMonth(FDataInicial, 1) - 1;
  const std::string tipo = pl::Trim(Param("TipoArq1"));
  // Clearing comes before generating, so that a repeated run does not find its own earlier debits.
  // The 13th salary type is left out of it.
  if (tipo == "1" || tipo == "5") LimparDebitosCompetencia();
  if (!FProgresso) FProgresso = std::make_unique<pl::TnFraProgresso>();
  FProgresso->Mostrar();
  FCodigoPerCalculoAgrupador = Int(Param("pCodigoPerCalculoAgrupador"));
  // Being in FGTS Digital mode is not enough: a complementary run with 650 or 660 takes the other
  // path, where the generator is still told that the competence is FGTS Digital.
  if (FEhFGTSDigital && Int(Param("pCodigoImposto")) == 1000 && tipo != "5")
    ExecutarFGTSDigital();
  else
    ExecutarSefip();
  // Lets the open debit screens show the new rows; an exception in the processing skips this
  // refresh.
  for (const char* dm : {"TnMoxDMDebitoFGTS", "TnMoxDCDebitoFGTS", "TnMoxDMDebitoFGTSFunc", "TnMoxDCDebitoFGTSFunc"})
    pl::AtualizarDM(dm, "", 0);
}

// Clears the competence's debits of the tax (types 1 and 5) through the
// clearing module, keeping those with credits.
void TnmoxDPSefip::LimparDebitosCompetencia() {
  // Removes the debits still open once the clearing has ended normally. The destructor is declared
  // noexcept(false) because ExcluirDebito throws on failure and that error must reach the caller.
  // The uncaught exception test keeps it idle while another error is passing, when a second
  // exception would end the program.
  struct TFim {
    TnmoxDPSefip& t;
    ~TFim() noexcept(false) {
      if (t.FEhFGTSDigital && std::uncaught_exceptions() == 0) t.ExcluirDebitosAbertos();
    }
  } fim{*this};
  if (!pl::Trim(Param("FuncsFiltro")).empty()) {
    Msg(pl::ntMsgAviso, "Campo \"Funcionário a Declarar/Funcionario a Receber\" possui valor ");
    Msg(pl::ntMsgAviso, "Debitos não serão excluidos.");
    return;
  }
  std::string cond;
  // Built without a leading conjunction, since it stands right after WHERE, and with a trailing
  // space for the AND that follows. An empty company list without a group becomes a condition met
  // by every positive company code. Both queries below must keep the alias A on a table that has
  // CODIGOEMPRESA.
  if (!FEhGrupoProcessamento)
    cond = pl::Trim(Param("Empresas")).empty()
               ? "A.CODIGOEMPRESA > 0 "
               : pl::FilterInterval("A.CODIGOEMPRESA", pl::Trim(Param("Empresas")), pl::tiNumeric, 0, false) +
                     " ";
  else
    cond = pl::FilterInterval("A.CODIGOEMPRESA",
                              pl::Trim(pl::EmpresasGrupoCalculo(Int(Param("CodigoGrupoProc")), "", true)),
                              pl::tiNumeric, 0, false) +
           " ";
  // One set of values serves both queries, so they must keep the same four parameters in the same
  // order: tax, variation, start and end.
  const pl::Variant valores = pl::VarArrayOf({Int(Param("pCodigoImposto")), Int(Param("pVariacaoImposto")),
                                              pl::Variant::FromDate(FDataInicial),
                                              pl::Variant::FromDate(FDataFinal)});
  auto debitos = pl::ExecutarSQL(
      "SELECT A.CHAVEDEBITOFGTS, A.CODIGOEMPRESA FROM DEBITOFGTS A WHERE " + cond +
          "AND A.CODIGOIMPOSTO = :pCODIGOIMPOSTO AND A.VARIACAOIMPOSTO = :pVARIACAOIMPOSTO "
          "AND A.DATALCTOCTR = :pDATAINI AND A.DATAFINAL = :pDATAFINAL",
      valores);
  auto creditos = pl::ExecutarSQL(
      "SELECT A.CHAVEDEBITOFGTS, A.CODIGOEMPRESA FROM CREDITOFGTS A JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = "
      "A.CODIGOEMPRESA AND D.CHAVEDEBITOFGTS = A.CHAVEDEBITOFGTS WHERE " +
          cond +
          "AND D.CODIGOIMPOSTO = :pCODIGOIMPOSTO AND D.VARIACAOIMPOSTO = :pVARIACAOIMPOSTO "
          "AND D.DATALCTOCTR = :pDATAINI AND D.DATAFINAL = :pDATAFINAL ORDER BY 1, 2",
      valores);
  // Company and debit key are stored together, as in the join above: the same key under another
  // company is not taken for this debit.
  std::set<std::pair<int, int>> comCredito;
  for (creditos->First(); !creditos->Eof(); creditos->Next())
    comCredito.insert({I(*creditos, "CODIGOEMPRESA"), I(*creditos, "CHAVEDEBITOFGTS")});
  for (debitos->First(); !debitos->Eof(); debitos->Next()) {
    const int empresa = I(*debitos, "CODIGOEMPRESA");
    if (comCredito.count({empresa, I(*debitos, "CHAVEDEBITOFGTS")})) {
      Msg(pl::ntMsgAviso, "Empresa " + std::to_string(empresa) + " possui créditos para essa competência.");
      Msg(pl::ntMsgAviso, "Debitos não serão excluidos.");
      continue;
    }
    // The clearing module is reached by its registered name and filled through its form items, so
    // dates travel as text. The guard declared below destroys it at the end of each pass, also
    // when its Executar throws, and the pointer must not be used after that.
    pl::TnComponent* c = pl::CriarDM("TnMoxDPLimparDebitoFGTSInt");
    auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(c);
    if (!dm) throw pl::Exception("TnMoxDPLimparDebitoFGTSInt: não disponível ainda");
    struct TLibera {
      ~TLibera() { pl::DestruirDM("TnMoxDPLimparDebitoFGTSInt"); }
    } libera;
    const auto dd = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
    dm->SetControlValues("pDataInicial", dd(FDataInicial));
    dm->SetControlValues("pDataFinal", dd(FDataFinal));
    dm->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
    dm->SetControlValues("pCodigoEstab", Param("Estabs"));
    dm->SetControlValues("pCodigoFuncContr", Param("Funcs"));
    dm->SetControlValues("pCodigoImposto", Param("pCodigoImposto"));
    dm->SetControlValues("pVariacaoImposto", Param("pVariacaoImposto"));
    // The FPAS code is passed on only when the organisation chart option is in use; otherwise the
    // module receives "0".
    dm->SetControlValues("pCodigoFPAS", Int(Param("Organograma")) == 0 ? "0" : Param("CodigoFPAS"));
    // Shares this run's notice tree, so the module's messages appear together with the others.
    dm->SetMsgTreeLista(GetMsgTreeLista());
    dm->Executar();
  }
}

void TnmoxDPSefip::ExcluirDebitosAbertos() {
  // Only debits in the initial situation qualify, and only those of the form's tax, variation and
  // month; a debit that has moved on to another situation is left untouched.
  auto ds = pl::ExecutarSQL(
      "SELECT EST.CODIGOEMPRESA, EST.CODIGOESTAB, EST.CHAVEDEBITOFGTS FROM DEBITOFGTS EST WHERE 1 = 1" +
          CondicaoSelecao() + " AND EST.CODIGOIMPOSTO = :I AND EST.VARIACAOIMPOSTO = :V AND EST.SITUACAODEBITO = " +
          std::to_string(kSituacaoDebitoInicial) + " AND EST.DATALCTOCTR = :D",
      pl::VarArrayOf({Int(Param("pCodigoImposto")), Int(Param("pVariacaoImposto")),
                      pl::Variant::FromDate(FDataInicial)}));
  for (ds->First(); !ds->Eof(); ds->Next())
    ExcluirDebito(I(*ds, "CODIGOEMPRESA"), I(*ds, "CODIGOESTAB"), I(*ds, "CHAVEDEBITOFGTS"), FDataInicial);
}

void TnmoxDPSefip::ExcluirDebito(int empresa, int estab, int chave, pl::TDateTime data) {
  // The commit is reached only when the DELETE succeeded. A failure is thrown again with the step
  // named in front, so it stops the caller's loop instead of passing unnoticed.
  try {
    TnTransacaoDeclaracao tr;
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = " + std::to_string(empresa) +
                          " AND CODIGOESTAB = " + std::to_string(estab) + " AND CHAVEDEBITOFGTS = " +
                          std::to_string(chave) + " AND DATALCTOCTR = " + DataSQL(data));
    tr.Commit();
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Erro ao deletar débito: ") + e.what());
  }
}

void TnmoxDPSefip::AtualizarDebito(int empresa, int estab, int chave, pl::TDateTime data, double base, double valor) {
  // Both amounts replace the stored ones and are not added to them, so the caller passes the final
  // values, already converted back from the units of Moeda.
  try {
    TnTransacaoDeclaracao tr;
    pl::ExecutarSQL("UPDATE DEBITOFGTS SET BASECALCULO = :B, VALORDEBITO = :V WHERE CODIGOEMPRESA = :E AND "
                    "CODIGOESTAB = :S AND CHAVEDEBITOFGTS = :K AND DATALCTOCTR = :D",
                    pl::VarArrayOf({base, valor, empresa, estab, chave, pl::Variant::FromDate(pl::DateOf(data))}));
    tr.Commit();
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Erro ao atualizar o valor do débito: ") + e.what());
  }
}

void TnmoxDPSefip::ChamarGenSefip(TmoxOSefip& g, const std::string& empresas, int grupo, int codigoImposto,
                                  const std::string& pasta) {
  const auto data = [&](const char* a) { return LerData(Param(a)); };
  // A blank end of the range is sent as the current moment, while the other blank dates go as 0.
  const auto competOuAgora = [&](const char* a) {
    const pl::TDateTime d = data(a);
    return d == 0 ? pl::DataHoraAtual() : d;
  };
  // Both paths share this call and differ only in companies, group, tax code and folder; the rest
  // is read from the form. The arguments are positional and many neighbours are plain integers, so
  // two swapped values would still compile.
  g.GenSefip(empresas, Param("Estabs"), Int(Param("CodigoOutEmp")), Param("Funcs"), Param("Tercs"), pasta,
             Int(Param("VersaoValid")), 0, 0, Int(Param("TipoArq1")), codigoImposto, Int(Param("pVariacaoImposto")),
             Int(Param("TipoGPS1")), false, data("DataVctoGFIP"), data("DataRecolGFIP"), data("DataRecolGPS"),
             Compet(), grupo, Int(Param("Organograma")) == 1, Int(Param("CodigoFPAS")), Int(Param("BuscarPorteEmp")),
             FProgresso.get(), nullptr, Int(Param("ModalidadeArquivo")), Param("FuncsFiltro"), Int(Param("RespArq")),
             Int(Param("PessoaContato")), Int(Param("RecolFGTS")), &FControleBaixasAutomaticas, FCodigoPerCalculoAgrupador,
             competOuAgora("pCompetIni"), competOuAgora("pCompetFim"), Int(Param("pGerarProdutorRural")),
             FPodeArredondarValores);
}

void TnmoxDPSefip::ExecutarSefip() {
  // The generator is kept from the previous run, so its warnings must be emptied and each setting
  // assigned again before it is used.
  if (!FSou) FSou = NovoGeradorSefip();
  FSou->FAvisos->LimparTodosOsAvisos();
  FSou->FGerarArqSeparado = Int(Param("pGerarArqSeparado")) == 1;
  FSou->FCodigoConfig = Int(Param("CodigoConfig"));
  FSou->SetEhFGTSDigital(FEhFGTSDigital);
  FSou->SetCodImpostoOrig(Int(Param("pCodigoImposto")));
  // An FGTS Digital run writes no SEFIP file. The folder has to be emptied before the call below,
  // which reads the item again.
  if (FSou->EhFGTSDigital()) SetControlValues("PastaArq", "");
  try {
    ChamarGenSefip(*FSou, Param("Empresas"), Int(Param("CodigoGrupoProc")), Int(Param("pCodigoImposto")),
                   Param("PastaArq"));
  } catch (...) {
    // Lists the warnings gathered up to the failure; without this the user would see only the
    // error and not what led to it.
    FSou->FAvisos->Listar(GetMsgTreeLista());
    throw;
  }
  // After an FGTS Digital run the closing notices speak of termination fines and recorded debits;
  // after a SEFIP run they speak of the file and of contracts left out of it.
  if (FSou->EhFGTSDigital()) {
    AvisarMultasRescisoriasFGTS(*FSou->FAvisos, "1 = 1" + CondicaoSelecao("R.CODIGOEMPRESA"), FDataInicial);
    const auto [tipo, texto] = ResumoDebitosFGTSDigital(CondicaoSelecao(), FDataInicial);
    FSou->FAvisos->AddMensagemFinal(tipo, texto);
  } else {
    std::error_code ec;
    // Contracts without calculation are reported only for a normal run whose file is really there.
    // The error code form of exists does not throw, and a path that cannot be examined counts as
    // absent.
    if (pl::Trim(Param("TipoArq1")) == "1" && std::filesystem::exists(FSou->NomeArquivo(), ec))
      AvisarContratosSemCalculo(*FSou->FAvisos);
    // Reached in SEFIP mode although the legal date has passed and the company is no public body,
    // so the notice quotes the configured rule that led here.
    if (FFGTSDigitalPelaLei)
      FSou->FAvisos->AddMensagemFinal(
          pl::ntMsgAviso,
          "Arquivo SEFIP da competência " + pl::FormatDateTime("mm/yyyy", FDataInicial) +
              " gerado, embora pela data da lei seja do FGTS Digital: " + pl::nConfig().RegraFGTSDigital());
  }
  FSou->FAvisos->Listar(GetMsgTreeLista());
}

void TnmoxDPSefip::AvisarContratosSemCalculo(pl::TnAviso& avisos) const {
  // Active in the month: admitted by its end and not dismissed before it;
  // calculated: a calculation period of the month, or a termination in it.
  std::string filtro = CondicaoSelecao("F.CODIGOEMPRESA");
  if (!pl::Trim(Param("Funcs")).empty())
    filtro += pl::FilterInterval("F.CODIGOFUNCCONTR", pl::Trim(Param("Funcs")), pl::tiNumeric, 0, true);
  // A contract belongs to the establishment of its latest transfer up to the end of the month.
  // With transfers on 10/03 and 05/04, a March run looks at the one of 10/03 only.
  if (!pl::Trim(Param("Estabs")).empty())
    filtro +=
        " AND EXISTS (SELECT 1 FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
        "L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL "
        "L2 "
        "WHERE L2.CODIGOEMPRESA = L.CODIGOEMPRESA AND L2.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR AND "
        "L2.DATATRANSF <= :FIM)" +
        pl::FilterInterval("L.CODIGOESTAB", pl::Trim(Param("Estabs")), pl::tiNumeric, 0, true) + ")";
  // The values follow the order in which the names first appear in the text, FIM before INI,
  // however often each is repeated. A filter that puts INI earlier would need the array turned
  // round.
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO F "
      "LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "WHERE F.DATAADM <= :FIM AND (F.DATADEM IS NULL OR F.DATADEM >= :INI)" +
          filtro +
          " AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = "
          "FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = "
          "F.CODIGOEMPRESA "
          "AND FP.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND PC.COMPET BETWEEN :INI AND :FIM) "
          "AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
          "R.CODIGOFUNCCONTR = "
          "F.CODIGOFUNCCONTR AND R.DATARESC BETWEEN :INI AND :FIM) "
          "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(FDataFinal), pl::Variant::FromDate(FDataInicial)}));
  if (ds->IsEmpty()) return;
  avisos.AddTituloMensagem(
      "Contratos ativos em " + pl::FormatDateTime("mm/yyyy", FDataInicial) +
          " sem cálculo na competência, fora do arquivo SEFIP (calcule-os e gere o arquivo de "
          "novo)",
      pl::ntMsgAviso);
  for (ds->First(); !ds->Eof(); ds->Next())
    avisos.AddAviso("Empresa " + ds->Fields(0)->AsString() + ", contrato " + ds->Fields(1)->AsString() +
                    " (" + pl::Trim(ds->Fields(2)->AsString()) + ").");
}

void TnmoxDPSefip::VerificarFormaGeracao() {
  // Leaves its answer in two members that ExecutarFGTSDigital reads together: the companies to
  // process, and whether a debit generated in a different form was found.
  FTemDifFormaGeracaoFGTS = false;
  pl::TnAviso avisos(GetMsgTreeLista());
  // Without any difference the list is emptied on the way out, so the form's own selection is used
  // as typed. An empty list with the flag up therefore has another meaning: no company is left to
  // process.
  struct TFim {
    TnmoxDPSefip& t;
    ~TFim() {
      if (!t.FTemDifFormaGeracaoFGTS) t.FConsiderarEmpresas.clear();
    }
  } fim{*this};
  FConsiderarEmpresas.clear();
  const std::string situacao = std::to_string(kSituacaoDebitoInicial);
  std::unique_ptr<pl::TnClientDataSet> ds;
  // The left joins keep companies that have no debit in another situation; their key reads as 0
  // and they are accepted. The situation test stands in the join and not in WHERE, where it would
  // drop those companies.
  if (FEhGrupoProcessamento)
    ds = pl::ExecutarSQL(
        "SELECT GE.CODIGOEMPRESAPROC AS CODIGOEMPRESA, DF.CHAVEDEBITOFGTS, DF.FORMAGERACAOFGTS FROM GRUPOEMPRESA GE "
        "LEFT JOIN DEBITOFGTS DF ON DF.CODIGOEMPRESA = GE.CODIGOEMPRESAPROC AND DF.DATALCTOCTR = :D AND "
        "DF.SITUACAODEBITO <> " + situacao + " WHERE GE.CODIGOGRUPOPROC = :G ORDER BY 1",
        pl::VarArrayOf({pl::Variant::FromDate(FDataInicial), Int(Param("CodigoGrupoProc"))}));
  else
    ds = pl::ExecutarSQL(
        "SELECT EST.CODIGOEMPRESA, DF.CHAVEDEBITOFGTS, DF.FORMAGERACAOFGTS FROM EMPRESA EST LEFT JOIN DEBITOFGTS DF "
        "ON DF.CODIGOEMPRESA = EST.CODIGOEMPRESA AND DF.DATALCTOCTR = :D AND DF.SITUACAODEBITO <> " + situacao +
        " WHERE 1 = 1" + CondicaoSelecao() + " ORDER BY EST.CODIGOEMPRESA",
        pl::VarArrayOf({pl::Variant::FromDate(FDataInicial)}));
  auto fgts = TnMoxUtilFGTSDigital::New();
  std::vector<int> considerar;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = I(*ds, "CODIGOEMPRESA");
    // A debit without a stored generation form is compared as form 2.
    const int forma = Nulo(*ds, "FORMAGERACAOFGTS") ? 2 : I(*ds, "FORMAGERACAOFGTS");
    const int chave = I(*ds, "CHAVEDEBITOFGTS");
    if (chave > 0 && fgts->TemDifFormaGeracao(empresa, forma)) {
      avisos.AddTituloMensagem("Existem créditos Vinculados. Faça a limpeza manualmente para poder continuar.",
                               pl::ntMsgErro);
      avisos.AddErro("Número Débito: " + std::to_string(chave), empresa);
      FTemDifFormaGeracaoFGTS = true;
    } else if (considerar.empty() || considerar.back() != empresa) {
      // Rows come ordered by company, so comparing with the last entry is enough to keep each
      // company once.
      considerar.push_back(empresa);
    }
  }
  // Companies 3 and 7 become "3;7", the list form that the Empresas item uses.
  for (int e : considerar) FConsiderarEmpresas += (FConsiderarEmpresas.empty() ? "" : ";") + std::to_string(e);
  avisos.Listar();
}

void TnmoxDPSefip::ExecutarFGTSDigital() {
  VerificarFormaGeracao();
  std::string empresas;
  int grupo = 0;
  // An empty list has two readings. With a difference found, every company was refused and nothing
  // is generated; without one, the form's companies and group are used. When the list is filled it
  // replaces the group too, so grupo stays 0.
  if (FConsiderarEmpresas.empty()) {
    if (FTemDifFormaGeracaoFGTS) return;
    empresas = pl::Trim(Param("Empresas"));
    grupo = Int(Param("CodigoGrupoProc"));
  } else {
    empresas = FConsiderarEmpresas;
  }
  TnMoxUtilFGTSDigital::New()->VerificaDiaVencimento();
  SetControlValues("PastaArq", "");
  bool primeira = true;
  const auto dd = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  // The form's code 1000 only selects this path; the debits are generated under these three codes.
  // Each gets a new generator, so no warnings or settings carry over from one code to the next.
  for (const int codigo : {115, 150, 155}) {
    std::unique_ptr<TmoxOSefip> g = NovoGeradorSefip();
    // The earlier clearing in DoProcess worked with the form's code 1000, so debits of this
    // particular code are cleared here, just before they are generated again.
    if (pl::Trim(Param("TipoArq1")) == "1") {
      pl::TnComponent* c = pl::CriarDM("TnMoxDPLimparDebitoFGTSInt");
      struct TLibera {
        ~TLibera() { pl::DestruirDM("TnMoxDPLimparDebitoFGTSInt"); }
      } libera;
      auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(c);
      if (!dm) throw pl::Exception("TnMoxDPLimparDebitoFGTSInt: não disponível ainda");
      dm->SetControlValues("pDataInicial", dd(FDataInicial));
      dm->SetControlValues("pDataFinal", dd(FDataFinal));
      dm->SetControlValues("pCodigoEmpresa", Param("Empresas"));
      dm->SetControlValues("pCodigoGrupoImposto", kGrupoFGTS);
      dm->SetControlValues("pCodigoImposto", std::to_string(codigo));
      dm->SetControlValues("pVariacaoImposto", Param("pVariacaoImposto"));
      dm->SetMsgTreeLista(GetMsgTreeLista());
      dm->Executar();
    }
    g->FAvisos->LimparTodosOsAvisos();
    g->FGerarArqSeparado = Int(Param("pGerarArqSeparado")) == 1;
    g->FCodigoConfig = Int(Param("CodigoConfig"));
    g->SetEhFGTSDigital(FEhFGTSDigital);
    // Tells the generator whether this is the first of the three executions of the run; only the
    // first code gets true.
    g->SetEhPrimeiraExec(primeira);
    g->SetCodImpostoOrig(codigo);
    try {
      ChamarGenSefip(*g, empresas, grupo, codigo, "");
    } catch (...) {
      primeira = false;
      // The warnings of the failing code are listed before the error goes on, and the remaining
      // codes, the compensation and the checks are skipped.
      g->FAvisos->Listar(GetMsgTreeLista());
      throw;
    }
    primeira = false;
    g->FAvisos->Listar(GetMsgTreeLista());
  }
  // Runs after all three codes, when their debits exist, and before the validation, whose closing
  // summary counts and totals what the compensation leaves in DEBITOFGTS.
  CompensarDebitosAbertos();
  ValidarEventosFuncionarios();
}

// An open debit generated after a debit of another situation of the same
// company and establishment keeps only what exceeds that one.
void TnmoxDPSefip::CompensarDebitosAbertos() {
  // The order is part of the method: within an establishment the descending situation has to bring
  // the other situations ahead of the initial one, because the loop compares an open debit only
  // with a row already passed.
  auto ds = pl::ExecutarSQL(
      "SELECT EST.CODIGOEMPRESA, EST.CODIGOESTAB, EST.CHAVEDEBITOFGTS, EST.BASECALCULO, EST.VALORDEBITO, "
      "EST.SITUACAODEBITO FROM DEBITOFGTS EST WHERE 1 = 1" +
          CondicaoSelecao() +
          " AND EST.DATALCTOCTR = :D AND EST.PERIODOCALCULO IS NOT NULL AND EST.PERIODOCALCULO <> '' "
          "ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESTAB, EST.SITUACAODEBITO DESC",
      pl::VarArrayOf({pl::Variant::FromDate(FDataInicial)}));
  // Zero stands for no debit remembered yet. Amounts are held as whole units of 1/10000, so the
  // differences below are exact.
  int empresa = 0, estab = 0;
  long long base = 0, valor = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = I(*ds, "CODIGOEMPRESA"), s = I(*ds, "CODIGOESTAB");
    const long long b = Moeda(F(*ds, "BASECALCULO")), v = Moeda(F(*ds, "VALORDEBITO"));
    // A debit in another situation is only remembered, never changed. A later one of the same
    // establishment takes its place, so an open debit is compared with the last one read.
    if (I(*ds, "SITUACAODEBITO") != kSituacaoDebitoInicial) {
      empresa = e;
      estab = s;
      base = b;
      valor = v;
    } else if (e == empresa && s == estab) {
      // With 1000.00 of base and 80.00 of value remembered, an open debit of 1500.00 and 120.00 is
      // reduced to 500.00 and 40.00. If either difference is zero or negative, nothing remains to
      // be collected and the open debit is deleted.
      if (b - base > 0 && v - valor > 0)
        AtualizarDebito(e, s, I(*ds, "CHAVEDEBITOFGTS"), FDataInicial, static_cast<double>(b - base) / 10000.0,
                        static_cast<double>(v - valor) / 10000.0);
      else
        ExcluirDebito(e, s, I(*ds, "CHAVEDEBITOFGTS"), FDataInicial);
    }
  }
}

void TnmoxDPSefip::ValidarEventosFuncionarios() {
  pl::TnAviso avisos(GetMsgTreeLista());
  // One selection text serves the queries of this method, so each must give the alias EST to a
  // table that has CODIGOEMPRESA.
  const std::string sel = CondicaoSelecao();
  const pl::Variant ini = pl::Variant::FromDate(FDataInicial), fimD = pl::Variant::FromDate(FDataFinal);
  if (FProgresso) FProgresso->MostrarTexto(nullptr, "Validando eventos remuneratórios e diferenças de valores...");
  using TChave = std::pair<int, int>;
  // The contracts to check are those with a debit row in the month. DISTINCT leaves one line for a
  // contract with several debits, so it is reported once.
  auto walked = pl::ExecutarSQL(
      "SELECT DISTINCT EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR, FP.CPFFUNC FROM DEBITOFGTSFUNC EST "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EST.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = EST.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE 1 = 1" + sel + " AND EST.DATALCTOCTR BETWEEN :DATAINI AND :DATAFIM ORDER BY 1, 2, 3",
      pl::VarArrayOf({ini, fimD}));
  // The processed S-1200 of the competence by company and CPF: the events'
  // rows and the processed transactions read apart and matched in memory.
  std::set<std::pair<int, std::string>> s1200;
  {
    // Statuses 8 and 15 are the ones taken as processed, here and in the queries below. The match
    // is by CPF and not by contract, so one S-1200 covers all contracts of the person in that
    // company.
    std::set<std::pair<int, std::int64_t>> processadas;
    auto tr = pl::ExecutarSQL("SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO EST "
                              "WHERE EST.EVENTO = 'S-1200' AND EST.STATUS IN (8, 15)" + sel);
    for (tr->First(); !tr->Eof(); tr->Next()) processadas.insert({tr->Fields(0)->AsInteger(), tr->Fields(1)->AsLargeInt()});
    auto ds = pl::ExecutarSQL("SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.CPFFUNC FROM "
                              "ESOCIALDADOSS1200 EST WHERE EST.COMPET = :DATAINI" + sel,
                              pl::VarArrayOf({ini}));
    for (ds->First(); !ds->Eof(); ds->Next())
      if (processadas.count({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsLargeInt()}) && !ds->Fields(2)->IsNull())
        s1200.insert({ds->Fields(0)->AsInteger(), ds->Fields(2)->AsString()});
  }
  std::map<TChave, bool> demissao;  // the cause issues the termination FGTS guide
  {
    auto ds = pl::ExecutarSQL(
        "SELECT EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR, C.EMITEGRFC FROM RESCISAO EST JOIN CAUSADEMISSAO C ON "
        "C.CODIGOCAUSA = EST.CODIGOCAUSA WHERE EST.DATARESC BETWEEN :DATAINI AND :DATAFIM" + sel,
        pl::VarArrayOf({ini, fimD}));
    // The mere presence of a contract in the map already means it was terminated in the month; the
    // value only adds whether the cause issues the guide. A NULL or "0" gives false but still
    // creates the entry.
    for (ds->First(); !ds->Eof(); ds->Next())
      demissao[{I(*ds, "CODIGOEMPRESA"), I(*ds, "CODIGOFUNCCONTR")}] =
          !Nulo(*ds, "EMITEGRFC") && pl::Trim(ds->FieldByName("EMITEGRFC")->AsString()) != kNao;
  }
  // These terminations are read without a date limit. The loop below uses them only for contracts
  // that demissao has already placed in the month.
  std::set<TChave> s2299;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT EST.CODIGOEMPRESA, CONTRATO.CODIGOFUNCCONTR FROM ESOCIALTRANSACAO EST JOIN ESOCIALDADOSS2299 "
        "CONTRATO ON CONTRATO.CODIGOEMPRESA = EST.CODIGOEMPRESA AND CONTRATO.CODIGOESOCIALTRANSACAO = "
        "EST.CODIGOESOCIALTRANSACAO WHERE EST.STATUS IN (8, 15)" + sel);
    for (ds->First(); !ds->Eof(); ds->Next()) s2299.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()});
  }
  // Transactions rectified by a processed one: their returns do not count.
  std::set<std::pair<int, std::int64_t>> retificadas;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAORETIF FROM ESOCIALTRANSACAO EST WHERE "
        "EST.CODIGOESOCIALTRANSACAORETIF IS NOT NULL AND EST.STATUS IN (8, 15)" + sel);
    for (ds->First(); !ds->Eof(); ds->Next())
      retificadas.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsLargeInt()});
  }
  // Adds up the deposits of the S-5003 returns by contract, for one originating event. The return
  // identifies the worker by registration and category, so both are needed to find the contract.
  // Any parameter named in the extra condition takes its value from the last argument.
  auto depositos = [&](const char* evento, const std::string& extra, const pl::Variant& v) {
    std::map<TChave, long long> r;
    auto ds = pl::ExecutarSQL(
        std::string("SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, EST.CODIGOESOCIALTRANSACAO, BASEPERAPUR.DPSFGTS "
                    "FROM ESOCIALEVENTORETORNO5003 EST JOIN ESOCIALRET5003BASEPERAPUR BASEPERAPUR ON "
                    "BASEPERAPUR.CODIGOEMPRESA = EST.CODIGOEMPRESA AND BASEPERAPUR.CODIGOESOCIALTRANSACAO = "
                    "EST.CODIGOESOCIALTRANSACAO AND BASEPERAPUR.EVENTO = EST.EVENTO "
                    "JOIN ESOCIALRET5003INFOTRABFGTS INFOTRABFGTS ON INFOTRABFGTS.CODIGOEMPRESA = EST.CODIGOEMPRESA "
                    "AND INFOTRABFGTS.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND INFOTRABFGTS.EVENTO = "
                    "EST.EVENTO AND INFOTRABFGTS.SEQESTABLOT = BASEPERAPUR.SEQESTABLOT AND "
                    "BASEPERAPUR.SEQINFOTRABFGTS = INFOTRABFGTS.SEQEVENTO "
                    "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EST.CODIGOEMPRESA AND FC.MATRICULAESOCIAL = "
                    "INFOTRABFGTS.MATRICULA AND FC.CATEGESOCIAL = INFOTRABFGTS.CODCATEG "
                    "WHERE INFOTRABFGTS.EVENTO = '") +
            evento + "'" + sel + extra,
        v);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int e = ds->Fields(0)->AsInteger();
      // A return whose transaction was rectified is left out; otherwise the old deposit and the
      // rectified one would both enter the sum.
      if (retificadas.count({e, ds->Fields(2)->AsLargeInt()})) continue;
      if (ds->Fields(3)->IsNull()) continue;
      r[{e, ds->Fields(1)->AsInteger()}] += Moeda(ds->Fields(3)->AsFloat());
    }
    return r;
  };
  // The S-1200 deposits are limited to the competence, while the S-2299 ones are read without a
  // period.
  const auto d5003 = depositos("S-1200", " AND EST.PERAPUR = :DATAINI", pl::VarArrayOf({ini}));
  const auto d5003dem = depositos("S-2299", "", pl::Variant());
  std::map<TChave, long long> devido, resc;
  {
    // The amount owed is summed over all debit rows of the contract in the month, so the
    // comparison with the deposits is made on totals and not debit by debit.
    auto ds = pl::ExecutarSQL("SELECT EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR, SUM(EST.VALORDEVIDO) AS V FROM "
                              "DEBITOFGTSFUNC EST WHERE EST.DATALCTOCTR = :DATALCTOCTR" + sel +
                                  " GROUP BY EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR",
                              pl::VarArrayOf({ini}));
    for (ds->First(); !ds->Eof(); ds->Next()) devido[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] = Moeda(F(*ds, "V"));
    // A withdrawn termination's events are no termination's (its row is gone).
    auto rs = pl::ExecutarSQL("SELECT EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR, SUM(EST.VALOREVENTO) AS V FROM "
                              "RESCISAOEVENTO EST JOIN RESCISAO R ON R.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
                              "R.CODIGOFUNCCONTR = EST.CODIGOFUNCCONTR AND R.COMPLEMENTAR = EST.COMPLEMENTAR "
                              "JOIN EVENTO E ON E.CODIGOEVENTO = EST.CODIGOEVENTO WHERE "
                              "E.CODIGOESTRUT IN ('98.01.07', '98.01.08')" + sel +
                              " GROUP BY EST.CODIGOEMPRESA, EST.CODIGOFUNCCONTR");
    for (rs->First(); !rs->Eof(); rs->Next()) resc[{rs->Fields(0)->AsInteger(), rs->Fields(1)->AsInteger()}] = Moeda(F(*rs, "V"));
  }
  // Contracts with a remuneration event go on to the comparison of values. Those without one get
  // only the missing event notice, not a second notice about a difference.
  std::vector<TChave> restantes;
  // A negative index means the title has not been created. It is added with the first employee
  // that needs it, so no title appears without lines under it.
  int tituloSemEvento = -1, tituloDiferenca = -1;
  for (walked->First(); !walked->Eof(); walked->Next()) {
    const int e = walked->Fields(0)->AsInteger(), c = walked->Fields(1)->AsInteger();
    const std::string cpf = walked->Fields(2)->IsNull() ? std::string() : walked->Fields(2)->AsString();
    if (s1200.count({e, cpf})) {
      restantes.push_back({e, c});
      continue;
    }
    const auto dem = demissao.find({e, c});
    // Without an S-1200, a termination in the month also counts, provided its cause issues the
    // guide or an S-2299 of the contract was processed.
    if (dem != demissao.end() && (dem->second || s2299.count({e, c}))) {
      restantes.push_back({e, c});
      continue;
    }
    if (tituloSemEvento < 0)
      tituloSemEvento = avisos.AddTituloMensagem(
          "Não foi identificado evento remuneratório (S-1200 ou S-2299) processado para o(s) Empregado(s).",
          pl::ntMsgAviso);
    avisos.SetTituloAtual(tituloSemEvento);
    avisos.AddAviso("Funcionário: " + std::to_string(c), e);
  }
  for (const TChave& k : restantes) {
    // An owed total of 80.00 with an S-1200 deposit of 80.00 shows no difference, both being
    // 800000 units. When no owed row exists, any deposit other than zero counts as one.
    const auto d1 = d5003.count(k) ? d5003.at(k) : 0;
    bool dif = devido.count(k) ? d1 != devido.at(k) : d1 != 0;
    // The termination comparison applies to contracts terminated in the
    // competence or with an S-2299 deposit; for the others the S-1200 one
    // decides (an equal S-1200 deposit gives no notice).
    if (!dif && (demissao.count(k) || d5003dem.count(k))) {
      // The termination amounts are taken off the owed total before it is compared with the S-2299
      // deposit. With 200.00 owed, 200.00 deposited by S-1200 and 120.00 of termination events,
      // 80.00 is expected: an S-2299 deposit of 80.00 gives no notice, one of 90.00 does. Without
      // termination events the whole owed total is compared.
      const long long d2 = d5003dem.count(k) ? d5003dem.at(k) : 0;
      const long long o = devido.count(k) ? devido.at(k) : 0;
      dif = resc.count(k) ? o - resc.at(k) != d2 : o != d2;
    }
    if (dif) {
      if (tituloDiferenca < 0)
        tituloDiferenca =
            avisos.AddTituloMensagem("Foram encontrados Empregados com diferença de valores apurados.", pl::ntMsgAviso);
      // Makes the difference title current again, so the employee is listed under it and not under
      // the missing event title.
      avisos.SetTituloAtual(tituloDiferenca);
      avisos.AddAviso("Funcionário: " + std::to_string(k.second), k.first);
    }
  }
  // The debits recorded carry no fine of the month's dismissals.
  AvisarMultasRescisoriasFGTS(avisos, "1 = 1" + CondicaoSelecao("R.CODIGOEMPRESA"), FDataInicial);
  // The summary reads DEBITOFGTS again at this point, so its count and total already reflect
  // debits reduced or deleted by the compensation.
  const auto [tipo, texto] = ResumoDebitosFGTSDigital(sel, FDataInicial);
  avisos.AddMensagemFinal(tipo, texto);
  avisos.Listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPSefip);
