/*
 * Duplicates a configuration by running one INSERT ... SELECT per table, each reading the origin's
 * rows and writing them under the destination code. Executar validates first and then calls
 * Duplicar, which reads the two codes, queues the initial row followed by the section and report
 * tables, and runs the queue in a single transaction, so a failure leaves no partial copy. The
 * initial row is the one that takes new values from the screen; the other tables change nothing
 * but the code. Cloud and non-cloud runs differ in where the destination code and the files folder
 * come from.
 */
#include "staffdesk/automated-calculation/nMoxDPDuplicarConfigCalcAuto.h"

#include <exception>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

// INSERT INTO t (CODIGOCONFIG, cols) SELECT %d, cols FROM t WHERE CODIGOCONFIG = %d
std::string InsertCopia(const char* tabela, const char* colunas) {
  // The same column list is used for the INSERT and for the SELECT, so the two cannot fall out of
  // step. InsertCopia("T", "A, B") gives INSERT INTO T (CODIGOCONFIG, A, B) SELECT %d, A, B FROM T
  // WHERE CODIGOCONFIG = %d. The two markers stay in the text for pl::Format to fill later, so a
  // column list must not contain a percent sign. When the origin has no row in the table, the
  // statement inserts nothing and is not an error.
  return std::string("INSERT INTO ") + tabela + " (CODIGOCONFIG, " + colunas + ") SELECT %d, " + colunas + " FROM " +
         tabela + " WHERE CODIGOCONFIG = %d";
}

}  // namespace

// Only PERFILCALCULO and PASSOSEXECUCAO are taken from the origin's row; the remaining columns
// receive the new values. The SELECT list must keep the order of the INSERT columns, because
// values are matched by position and not by name.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertCalculoInicial() {
  return "INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG, CODIGOGRUPOPROC, PERFILCALCULO, "
         "PASTAARQUIVOS, PASSOSEXECUCAO, CODIGOEMPRESACFG) SELECT %0:d, %1:s, %2:s, PERFILCALCULO, %3:s, "
         "PASSOSEXECUCAO, %4:s FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = %5:d";
}

// The columns are named one by one, here and in the statements below. A column added to a table
// has to be added to its list too: otherwise the copy still succeeds, but the new row gets that
// column's default instead of the origin's value.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertCalculo() {
  return InsertCopia("CFGCALCAUTOCALCULO",
                     "POSSUICOMPLEMENTARTIPOADIANT, RECALCULAR, EVENTOSCALCAUTOGERAR, TIPOCALCULO, DATAPGTODECIMOAD, "
                     "MESCOMPETDECIMOAD, DATAPGTODECIMOINT, MESCOMPETDECIMOINT, DATAPGTOABONO, MESCOMPETABONO, "
                     "DATAPGTOADIANTAMENTO, MESCOMPETADIANTAMENTO, DATAPGTODISTLUCROS, MESCOMPETDISTLUCROS, "
                     "DATAPGTOPLR, TRANSDCTFWEB, MESCOMPETPLR, CFGCALCAUTOCALCULORR");
}

// Report settings live in a table of their own, so they need their own statement beside the
// section's. The two are independent: an origin with a row in only one of the tables gets just
// that one copied.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRCalculo() {
  return InsertCopia(
      "CFGCALCAUTORRCALCULO",
      "PTIPOREL, PQUEBRAPAGINAANALITSINT, PNIVELORG, PCODIGOMOEDA, PDATACOTACAOPARAM, PHORADIA, PORDENAR, "
      "PORDENAREVENTO, PTOTALIZACAO, PQUEBRA_COMPLETA, PSEPARARPROVDESC, PIMPRIMIREVENTOFGTSPIS, PIMPRIMIRDEBITOGPS, "
      "PQUEBRAPAGINA_GERAL, PQUEBRAIMP, PDETALHARTIPOAULA, PTOTALIZAR, PEXIBIR, PADICIONAIS, PEXIBIRFAIXAIRRFEINSS, "
      "PDETALHARMEMORIACALCINSS, PLOGOTIPO, PZEBRARLINHA, PEXIBIRUSUARIO, PDETALHARSALARIOPORAULA, PAJUSTARPAGINA, "
      "PORDENARFUNC, PQUEBRAPAGINA_RESUMO, PQUEBRA_RESUMO, MODOPGTO, PLIQUIDO, PQUEBRAPAGINA_LIQUIDOS, PLISTZERO, "
      "PQUEBRA_LIQUIDOS, PLISTARDEMITIDO, PQUEBRAPAGINA_EVENTOS, PQUEBRA_EVENTOS, PENVIOAUTOFENDO, PTIPOENVIOFENDO");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertGps() {
  return InsertCopia("CFGCALCAUTOGPS",
                     "RECINDIVIDUAL, QTDCOPIAS, COMPVALORPRODUTORRURAL, IMPCODIGOEMPR, IMPVALORTOTAL, IMPGPSPAGA, "
                     "IMPREMUN, IMPINFERIORLIM, OMITEOBS, MODELOIMP, IMPREMUNTERCFUNC, ORDEMDEBITOIMPGPS, "
                     "IGNORAROUTRASENTIDADES, TIPOGPS, ENVIOAUTOFENDO, TIPOENVIOFENDO, CFGCALCAUTOGPSRR");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGPS() {
  return InsertCopia("CFGCALCAUTORRGPS",
                     "PIMPRIMIRDEBITO, PORDENAR, PQUEBRARGPS, PIMPCONVENIO, PTIPOGPSCOMBO, PTIPO, PTOTAL, "
                     "PQUEBRAPAGINA, PQUEBRA, PLISTAR, PDETALHARCALCULO, PCOMPENSREALIZ, PENVIOAUTOFENDO, "
                     "PTIPOENVIOFENDO");
}

// One row holds the DARF, IRRF and PIS settings together, so this single statement carries all
// three.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertGuiasFederais() {
  return InsertCopia("CFGCALCAUTOGUIASFEDERAIS",
                     "LIMITEINFERIORIMPRESSAODARF, SITUACAODARF, LINHADIVISORIADARF, IMPRIMIRVALORTOTALDARF, "
                     "MODELODARF, QTDVIASDARF, IMPOBSERVACAODARF, OBSERVACAODARF, ENVIOAUTOFENDO, TIPOENVIOFENDO, "
                     "PROCESSARIRRF, FILTROCALCIRRF, IMPRIMECOMPETIRRF, FORMAGERACAOTERCEIROIRRF, CODIGOIMPOSTOPIS, "
                     "VARIACAOIMPOSTOPIS, CFGCALCAUTOPISRR, CFGCALCAUTOIRRFRR");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGuiasFederais() {
  return InsertCopia("CFGCALCAUTORRGUIASFEDERAIS",
                     "PTIPO, PQUEBRA, PQUEBRAPAGINA, PORIGEMIRRFBOX, PORDENACAO, PFILTRAR, PORDENAR, "
                     "PENVIOAUTOFENDO, PTIPOENVIOFENDO");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertSEFIP() {
  return InsertCopia("CFGCALCAUTOSEFIP",
                     "GERARARQSEPARADOSEFIP, CODIGORESPARQ, CODIGOCONTATO, TIPOARQUIVO, MODALIDADEARQUIVO, FPAS, "
                     "GERARPRODUTORRURAL, ORGANOGRAMA, CODIGOIMPOSTO, VARIACAOIMPOSTO, CFGCALCAUTOSEFIPRR");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRSEFIP() {
  return InsertCopia("CFGCALCAUTORRSEFIP",
                     "PORDENAR, PQUEBRAPAGINA, PQUEBRACATEG, PTOTALIZAR, PTIPOGPSCOMBO, PORDENAR_SEFIP, PLISTAR, "
                     "PENVIOAUTOFENDO, PTIPOENVIOFENDO");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertGerContabeis() {
  return InsertCopia("CFGCALCAUTOGERCONTABEIS",
                     "DIAMESLANCAMENTO, REGRADATALANCAMENTO, TIPOCONTABILIZACAO, UTILIZACONTABILIZACAO, "
                     "TIPOARQTEXTO, CALCULOPROVISOES, CFGCALCAUTOPROVISOESRR, CFGCALCAUTOCONTABILIZACAORR");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGerContabeis() {
  return InsertCopia("CFGCALCAUTORRGERCONTABEIS",
                     "PLISTAROUTRASEMP, PLISTARTERCEIROS, PQUEBRAPAGINA, PQUEBRA, PNIVELORG, PTIPO, ORDENAREMPRESA, "
                     "ORDENAREMPREGADO, PENVIOAUTOFENDO, PTIPOENVIOFENDO");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertHolerite() {
  return InsertCopia("CFGCALCAUTOHOLERITE", "ENVIOAUTOFENDO, PLATAFORMAFENDO, TIPOENVIOFENDO, CFGCALCAUTOHOLERITERR");
}

// Column names do not follow one pattern across the report tables: this one has ENVIOAUTOFENDO
// where the others have PENVIOAUTOFENDO. Take names from the table itself, since a wrong one makes
// the database refuse the statement and the whole copy is rolled back.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRHolerite() {
  return InsertCopia(
      "CFGCALCAUTORRHOLERITE",
      "CONSIDERAEMITEENV, EVENTOFERIAS, EXIBIREVENTOAUXDOENCA, EXIBIREVENTOLIQUIDOZERADO, "
      "EXIBIRFELICITACAOANIVERSARIO, MENSAGEM, IMPRIMETOMADOR, QUANTIDADECOPIAS, CODIGOMOEDA, DIACONVERSAO, "
      "SALARIOPROFESSORES, MODOPGTO, PUTILIZASARVELA, EXIBIREVENTOPLANOSAUDE, DETALHAREVENTOPENSAOJUDICIAL, "
      "DETALHARFAIXAINSS, DETALHARPROFESSORES, REFERENCIAPROFESSOR, QUEBRARATEIO, ORDEMRATEIO, EXIBIRREFERENCIA, "
      "ORDENAR, ORDENAREVENTO, ENVIOAUTOFENDO, TIPOENVIOFENDO");
}

// This section has no report statement to go with it, unlike the others, which come in pairs.
std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertExportSal() {
  return InsertCopia("CFGCALCAUTOEXPORTSAL",
                     "BANCO, EXPORTHOLERIT, TIPOEVENTOOUTROS, SALARIOPROFESSOR, DETPLANOSAUDE, TIPOOPERACAO, "
                     "QUALBANCO, IGNORABANCO, PENSAOJUD, TIPOCONTA, VALORLIQDE, VALORLIQATE, GERARSEPFILIAL, "
                     "IMPRIMIRREL");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertSindical() {
  return InsertCopia("CFGCALCAUTOSINDICAL", "TIPOGRCS, ENVIOAUTOFENDO, TIPOENVIOFENDO, CFGCALCAUTOSINDICALRR");
}

std::string TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRSindical() {
  return InsertCopia("CFGCALCAUTORRSINDICAL",
                     "PQUEBRA, PQUEBRAPAGINA, PTIPOGRCS, PORDENAR, PENVIOAUTOFENDO, PTIPOENVIOFENDO");
}

// The codes are text fields, so a value that is not a number can reach the code; LerCodigo and
// ValidarDado do the checking. DepoisConfigurar then adjusts visibility, editing and the required
// folder to the environment.
const pl::ParamItemDef TnMoxDPDuplicarConfigCalcAuto::Form[] = {
    {.Alias = "pCodigoOrigem", .Caption = "Cod. da configuração origem", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoConfig", .Caption = "Cod. da configuração destino", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDescricaoConfig",
     .Caption = "Descrição",
     .CaptionSeparador = "Configurações iniciais",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Código da Empresa",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo de Processamento",
     .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pPastaArquivos",
     .Caption = "Salvar Em",
     .Dicionario = "DICDIRETORIOABRIR",
     .Hint = "Pasta da geração dos arquivos",
     .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPDuplicarConfigCalcAuto::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Duplic. Config. Cálculo Automatizado");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPDuplicarConfigCalcAuto::FormParams() const { return Form; }

void TnMoxDPDuplicarConfigCalcAuto::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Outside the cloud the origin is hidden and the destination cannot be edited, yet both are
  // still read, so they must already hold values when the screen runs. The folder is required
  // there and hidden in the cloud, where Duplicar does not read it.
  const bool nuvem = pl::EhCloud();
  Item("pCodigoOrigem").Visible = nuvem;
  Item("pCodigoConfig").Enabled = nuvem;
  Item("pPastaArquivos").Requerid = !nuvem;
  Item("pPastaArquivos").Visible = !nuvem;
}

namespace {

// Accepts positive whole numbers only, ignoring blanks around them: " 12 " gives 12, while an
// empty text, "0", "-3" and "abc" all throw. The alias goes into the exception so that the error
// is tied to the field at fault.
int LerCodigo(const pl::TnDMDovodOroza& tela, const char* alias, const char* nome) {
  int codigo = 0;
  if (!pl::TryStrToInt(pl::Trim(tela.Param(alias)), codigo) || codigo <= 0)
    throw pl::EnParam(alias, std::string("Código da configuração ") + nome + " inválido: \"" + tela.Param(alias) +
                                 "\"");
  return codigo;
}

// Makes descriptions comparable without regard to accents or case: "Folha Padrão" and "FOLHA
// PADRAO" both become "FOLHA PADRAO".
std::string SemAcentoMaiusculo(std::string_view s) { return pl::UpperCase(pl::ExcluiAcentosFuncao(s)); }

}  // namespace

int TnMoxDPDuplicarConfigCalcAuto::CodigoOrigem() const { return LerCodigo(*this, "pCodigoOrigem", "origem"); }

// In the cloud the code is generated from the table and the typed one is not used; elsewhere it is
// read from the field. Duplicar calls this once and keeps the result, because every table must
// receive the same code and a second call could give another.
int TnMoxDPDuplicarConfigCalcAuto::CodigoDestino() const {
  if (pl::EhCloud())
    return static_cast<int>(pl::TnDMSQLDataSet().PegarProximoCodigoSomente("CFGCALCAUTOINICIAL ", "CODIGOCONFIG", ""));
  return LerCodigo(*this, "pCodigoConfig", "destino");
}

void TnMoxDPDuplicarConfigCalcAuto::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const std::string descricao = SemAcentoMaiusculo(pl::Trim(Param("pDescricaoConfig")));
  // All descriptions are read and compared here, rather than in the query, because both sides must
  // go through SemAcentoMaiusculo. NULL descriptions are skipped and never count as duplicates.
  auto existentes = pl::ExecutarSQL("SELECT DESCRICAOCONFIG FROM CFGCALCAUTOINICIAL");
  for (existentes->First(); !existentes->Eof(); existentes->Next())
    if (!existentes->Fields(0)->IsNull() && SemAcentoMaiusculo(pl::Trim(existentes->Fields(0)->AsString())) == descricao)
      throw pl::EnParam("pDescricaoConfig", "Já existe uma configuração com essa descrição");
  // Exactly one of group and company must be filled: both together are refused, and so is neither.
  // Duplicar relies on this when it writes NULL for the one left empty.
  const bool temGrupo = !pl::Trim(Param("pCodigoGrupoProc")).empty();
  const bool temEmpresa = !pl::Trim(Param("pCodigoEmpresa")).empty();
  if (temGrupo && temEmpresa)
    throw pl::EnParam("pCodigoGrupoProc",
                      "Grupo de Processamento e Empresa preenchidos. Informe apenas um dos campos.");
  if (!temGrupo && !temEmpresa) throw pl::EnParam("pCodigoGrupoProc", "Informe o Grupo de Processamento ou Empresa");
  int grupo = 0;
  // The parsed number is not kept; this only refuses text that is not a number. Without it, the
  // StrToIntDef in Duplicar would turn such text into group 0.
  if (temGrupo && !pl::TryStrToInt(pl::Trim(Param("pCodigoGrupoProc")), grupo))
    throw pl::EnParam("pCodigoGrupoProc", "Grupo de Processamento inválido: \"" + Param("pCodigoGrupoProc") + "\"");
  // A mistyped origin would copy nothing and still report success.
  const int origem = CodigoOrigem();
  if (pl::ExecutarSQL("SELECT 1 FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :C", pl::Variant(origem))->IsEmpty())
    throw pl::EnParam("pCodigoOrigem", "Configuração de origem " + pl::IntToStr(origem) + " não encontrada.");
}

void TnMoxDPDuplicarConfigCalcAuto::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Runs before Duplicar opens its transaction, so refused parameters leave nothing to roll back.
  ValidarDado();
  Duplicar();
}

void TnMoxDPDuplicarConfigCalcAuto::Duplicar() {
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TAutoExecBlockCommand bloco(con, con->PegarTipoCon(), 0);
  con->StartTransaction(1);
  try {
    bloco.LimparCommands();
    const std::string grupo = pl::Trim(Param("pCodigoGrupoProc"));
    const std::string empresa = pl::Trim(Param("pCodigoEmpresa"));
    // ValidarDado has already refused this case. The test is repeated so that a row with neither
    // group nor company cannot be written if Duplicar is ever called from elsewhere.
    if (grupo.empty() && empresa.empty()) throw pl::Exception("Parâmetro requeridos não informados.");
    const int origem = CodigoOrigem();
    const int destino = CodigoDestino();
    // The folder field is hidden in the cloud, so a fixed text is stored in its place.
    const std::string pasta = pl::EhCloud() ? std::string("EhCloud") : Param("pPastaArquivos");
    // The markers for text receive finished SQL, so typed values go through ValorParaSQL to become
    // literals. With group 7 and no company, %2 becomes 7 and %4 becomes CAST(NULL AS
    // VARCHAR(200)). The casts give the empty value a definite type within the SELECT list:
    // integer for the group, text for the company.
    bloco.AddCommand(pl::Format(
        TnMoxConstSqlAutoDuplCfg::GetSqlInsertCalculoInicial(),
        {pl::Variant(destino), pl::ValorParaSQL(pl::Variant(Param("pDescricaoConfig"))),
         grupo.empty() ? std::string("CAST(NULL AS INTEGER)") : pl::IntToStr(pl::StrToIntDef(grupo, 0)),
         pl::ValorParaSQL(pl::Variant(pasta)),
         empresa.empty() ? std::string("CAST(NULL AS VARCHAR(200))") : pl::ValorParaSQL(pl::Variant(empresa)),
         pl::Variant(origem)}));
    // The union-contribution section and its reports are copied with the
    // others: without them the copy's runs would miss that step's settings.
    for (std::string (*sql)() :
         {&TnMoxConstSqlAutoDuplCfg::GetSqlInsertCalculo, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRCalculo,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertGps, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGPS,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertGuiasFederais, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGuiasFederais,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertSEFIP, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRSEFIP,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertGerContabeis, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRGerContabeis,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertHolerite, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRHolerite,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertExportSal, &TnMoxConstSqlAutoDuplCfg::GetSqlInsertSindical,
          &TnMoxConstSqlAutoDuplCfg::GetSqlInsertRRSindical})
      bloco.AddCommand(pl::Format(sql(), {pl::Variant(destino), pl::Variant(origem)}));
    // The initial row was queued first, ahead of the section rows that carry its code. Nothing is
    // permanent until the commit that follows, so an error in any one statement undoes them all.
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (const std::exception& e) {
    // A failing rollback is swallowed so that the message below still reports the error that
    // stopped the copy. The inner handler has ended by the time of the final throw, which
    // therefore passes on that first error.
    try {
      con->RollBack(1);
    } catch (...) {
    }
    // Substituto: the process-wide message controller — the error goes to the screen's own message tree.
    pl::TnAviso erros(GetMsgTreeLista());
    erros.AddErro(std::string("Erro na duplicaçao ") + e.what());
    // Listed before the rethrow, because erros is local and is destroyed as soon as the exception
    // leaves this block.
    erros.Listar();
    throw;
  }
  // Reached only after the commit, since each failure above leaves by exception. The cloud shows
  // the same text as a warning instead of as information.
  pl::nMessageDlg("Código duplicado com sucesso! ", pl::EhCloud() ? pl::mtWarning : pl::mtInformation, {"ok"});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarConfigCalcAuto);
