/*
 * Loads the FGTS bases of dismissed employees into an editable grid and writes that grid to a
 * semicolon-separated file. Executar leads to CarregarGrade, which lists warnings, runs separate
 * statements for contracts, work places and bases, and joins their results in memory.
 * ActGerarCSVExecute then lists the CPFs of the grid in FCab and runs a generator whose callbacks,
 * set in DeclararRegistros, pull the rows: a type 1 line for a worker, followed by type 2 lines
 * for the competences. The callbacks share the cursor of FRecompHist, the line count FLinhas and
 * the current CPF FCPFTrab. Rows leave the grid as they are written and wait in FGravadas, from
 * where a failed run puts them back.
 */
#include "staffdesk/exports-imports/utilities/nMoxDPFGTSDigitalArqSimpliRecompHist.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Saidas.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The destination folder is the one parameter without Requerid. Left blank, FPastaDestino stays
// empty and gets no trailing separator.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pCompetIni", .Caption = "Competencia Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "pCompetFim", .Caption = "Competencia Final", .Dicionario = "DICDATAMESANO", .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "pEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Caption = "Código dos funcionarios", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Requerid = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pArquivoDestino", .Caption = "Pasta destino", .Dicionario = "DICDIRETORIO", .Tipo = TnTipoValor::Texto},
};

constexpr const char* kTexto1 =
    "O Arquivo para composição do Saldo de FGTS Rescisório carregará os valores de Base de FGTS do Tovaris anterior "
    "a 03/2024, podendo editar esses valores na tela abaixo, mas isso não afetará os cálculos que já foram feitos no "
    "sistema. ";
constexpr const char* kTexto2 =
    "Ao importar o arquivo no portal do FGTS Digital, as remunerações já existentes serão substituídas.";
constexpr const char* kTexto3 =
    "O Arquivo será gerado apenas para Empregados cujo desligamento dá direito ao Saque do FGTS e esteja com S-2299 "
    "processado.";

// The clamp of the last competence: February 2024, the last one before
// FGTS Digital.
pl::TDateTime DataLimite() { return pl::EncodeDate(2024, 2, 1); }
// Serves as two bounds: a competence starting on this date is refused or clamped, while a contract
// dismissed on it is accepted, since the statements test DATADEM >= :pCorte.
pl::TDateTime DataCorte() { return TnMoxUtilFGTSDigital::New()->PegarDataInicioFGTSDigital(); }

// The dismissal reasons that give the right to withdraw the FGTS balance,
// as the reason codes are stored (two digits or one).
constexpr const char* kMotivosSaque = "('2', '02', '3', '03', '5', '05', '17', '27', '33')";

// Builds an IN list from the numeric values of the statuses: values 3 and 4 would give "(3, 4)".
// At least one status is needed for a usable list.
std::string StatusProcessadosSQL() {
  std::string r;
  for (pl::TneSocialStatusTransacao s : pl::StatusProcessados()) {
    if (!r.empty()) r += ", ";
    r += std::to_string(static_cast<int>(s));
  }
  return "(" + r + ")";
}

// A termination of the contract whose reason qualifies.
std::string RescisaoQualifica() {
  // The fragment depends on the alias FC of the surrounding statement and starts with a blank, so
  // callers can end their own text in "AND" or "AND NOT".
  return " EXISTS (SELECT 1 FROM RESCISAO R JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA"
         " WHERE R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND CD.CODIGOMOTIVODESLIG IN " +
         std::string(kMotivosSaque) + ")";
}

// A qualifying termination of the contract FC with a processed S-2299 of
// its sequence that no processed transaction rectifies. Each table is
// reached from the one before (by contract, then by transaction), so that
// every look-up goes through its own index.
std::string RescisaoComS2299() {
  // The same statuses test both the S-2299 and the transaction that rectifies it: a rectification
  // not yet processed leaves the earlier S-2299 valid here. SqlContratos requires this condition
  // and SqlSemS2299 negates it, so a change here moves contracts between the grid and the warning.
  const std::string st = StatusProcessadosSQL();
  return " EXISTS (SELECT 1 FROM RESCISAO R JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA"
         " WHERE R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND CD.CODIGOMOTIVODESLIG IN " +
         std::string(kMotivosSaque) +
         " AND EXISTS (SELECT 1 FROM ESOCIALDADOSS2299 D WHERE D.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND D.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND D.COMPLEMENTAR = R.COMPLEMENTAR"
         " AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = D.CODIGOEMPRESA"
         " AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO AND T.EVENTO = 'S-2299' AND T.STATUS IN " +
         st +
         " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T2 WHERE T2.CODIGOEMPRESA = T.CODIGOEMPRESA"
         " AND T2.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO AND T2.STATUS IN " +
         st + "))))";
}

std::string ContratosDaEmpresa(const std::string& funcionarios, const std::string& condicao,
                               const std::string& juncao = {}) {
  // The fragments are appended after the WHERE clause, so a non-empty funcionarios or condicao
  // must bring its own leading " AND". The GROUP BY keeps one line per contract even where a join
  // passed in juncao multiplies the rows.
  return "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO FC"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
         juncao + " WHERE FC.CODIGOEMPRESA = :pEmpresa" +
         funcionarios + condicao + " GROUP BY FC.CODIGOFUNCCONTR, FP.NOMEFUNC ORDER BY FC.CODIGOFUNCCONTR";
}

std::string Texto(const pl::TField* f) { return f->IsNull() ? std::string() : f->AsString(); }

// "###0.00" with the decimal comma; empty for 0.
std::string Valor(const pl::TField* f) {
  // A null amount is taken as 0 and so also comes out empty; 1234.5 gives "1234,50".
  const double v = f->IsNull() ? 0.0 : f->AsFloat();
  return v == 0 ? std::string() : pl::FormatFloat("###0.00", v);
}

// A text field of the file: not filled to width, refused when longer.
void Campo(pl::TRecord* r, const char* nome, int largura) {
  pl::TColuna* c = r->CreateFieldToString(nome, largura, '\0', pl::taLeftJustify, false, false);
  c->SetRecusarExcesso(true);
}

}  // namespace

std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlMotivoNaoQualifica(const std::string& funcionarios) {
  // The LEFT JOIN and the IS NULL test are needed for terminations without a known cause or
  // reason: NOT IN on a null is neither true nor false, and the contract would drop out of the
  // warning without them. The dismissal date is not tested here.
  return ContratosDaEmpresa(funcionarios,
                            " AND EXISTS (SELECT 1 FROM RESCISAO R LEFT JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = "
                            "R.CODIGOCAUSA WHERE R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
                            "FC.CODIGOFUNCCONTR AND (CD.CODIGOMOTIVODESLIG IS NULL OR CD.CODIGOMOTIVODESLIG NOT IN " +
                                std::string(kMotivosSaque) + "))");
}

std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlDesligadoAntes(const std::string& funcionarios) {
  // A contract without DATADEM satisfies neither this comparison nor the opposite one in the other
  // statements, so it appears in none that tests the cut date.
  return ContratosDaEmpresa(funcionarios, " AND FC.DATADEM < :pCorte AND" + RescisaoQualifica());
}

std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlSemS2299(const std::string& funcionarios) {
  // Takes the contracts that SqlContratos leaves out for want of a processed S-2299. The
  // PERIODOCALCULO test looks at the company, not at the contract: the warning is given when the
  // company has any calculation period within the competences asked for.
  return ContratosDaEmpresa(funcionarios,
                            " AND FC.DATADEM >= :pCorte AND" + RescisaoQualifica() +
                                " AND EXISTS (SELECT 1 FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = "
                                "FC.CODIGOEMPRESA AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim) AND NOT" +
                                RescisaoComS2299());
}

// The contracts that qualify, with the columns of their rows. The
// termination condition stands in the join of the person, so that it is
// tested once per contract.
std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlContratos(const std::string& funcionarios) {
  // The category of the contract takes precedence over that of its contract type. The LEFT JOIN
  // keeps contracts without a matching type; their VINCULO is null, which CarregarGrade does not
  // treat as a missing employment link.
  return "SELECT FC.CODIGOFUNCCONTR, FP.CPFFUNC, FC.DATAADM, FC.MATRICULAESOCIAL,"
         " COALESCE(FC.CATEGESOCIAL, TC.CATEGESOCIAL) AS CATEGESOCIAL, TC.VINCULO, FP.NOMEFUNC"
         " FROM FUNCCONTRATO FC"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA AND" +
         RescisaoComS2299() +
         " LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
         " WHERE FC.CODIGOEMPRESA = :pEmpresa" +
         funcionarios + " AND FC.DATADEM >= :pCorte ORDER BY FC.CODIGOFUNCCONTR";
}

// The FGTS bases of the contracts dismissed from the cut date on, by
// competence and work-place date (the periods of one competence summed by
// the database); only the base events are joined. The termination
// condition is left to the contracts' statement: tested here it would run
// for every row joined.
std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlBases(const std::string& funcionarios) {
  // The event tables are joined to each other inside the LEFT JOIN, so a period without base
  // events still gives a row, with both sums 0; CarregarGrade needs it to mark the competence as
  // having no FGTS. Bases of 1000 under 98.01.01 and 200 under 98.01.03 give VALORMENSAL 1200,
  // while 500 under 98.01.04 goes to VALORDECIMO. The columns are read by position, so their order
  // must match the reading loop.
  return "SELECT FC.CODIGOFUNCCONTR, PC.COMPET, FPC.DATALOCAL,"
         " SUM(CASE WHEN EV.CODIGOESTRUT IN ('98.01.01', '98.01.03') THEN CE.BASEEVENTO ELSE 0 END) AS VALORMENSAL,"
         " SUM(CASE WHEN EV.CODIGOESTRUT = '98.01.04' THEN CE.BASEEVENTO ELSE 0 END) AS VALORDECIMO"
         " FROM FUNCCONTRATO FC"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
         "FPC.CODIGOPERCALCULO"
         " LEFT JOIN (CALCULOEVENTO CE JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO"
         " AND EV.CODIGOESTRUT IN ('98.01.01', '98.01.03', '98.01.04'))"
         " ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR"
         " AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
         " WHERE FC.CODIGOEMPRESA = :pEmpresa" +
         funcionarios +
         " AND FC.DATADEM >= :pCorte AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim"
         " GROUP BY FC.CODIGOFUNCCONTR, PC.COMPET, FPC.DATALOCAL";
}

// The work places of the same contracts with their establishments.
std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::SqlLocais(const std::string& funcionarios) {
  // Returns the whole transfer history, without order or date limit: a period may depend on a
  // transfer made long before the first competence. CarregarGrade sorts it and reads the columns
  // by position. A work place without a matching establishment keeps its row, with the inscription
  // columns null.
  return "SELECT FL.CODIGOFUNCCONTR, FL.DATATRANSF, FL.CODIGOESTAB, E.TIPOINSCR, E.INSCRFEDERAL"
         " FROM FUNCCONTRATO FC"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB"
         " WHERE FC.CODIGOEMPRESA = :pEmpresa" +
         funcionarios + " AND FC.DATADEM >= :pCorte";
}

TnMoxDPFGTSDigitalArqSimpliRecompHist::TnMoxDPFGTSDigitalArqSimpliRecompHist() = default;
TnMoxDPFGTSDigitalArqSimpliRecompHist::~TnMoxDPFGTSDigitalArqSimpliRecompHist() = default;

void TnMoxDPFGTSDigitalArqSimpliRecompHist::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Recomposição Saldo Rescisório");
  a.SetControlaDireito(false);
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoRescisao";
}

std::span<const pl::ParamItemDef> TnMoxDPFGTSDigitalArqSimpliRecompHist::FormParams() const { return kForm; }

void TnMoxDPFGTSDigitalArqSimpliRecompHist::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  FRecompHist.SetName("nClientDataSetRecompHist");
  FRecompHist.AddField("TIPO", pl::ftSmallint);
  FRecompHist.AddField("CNPJCPFEMPREGADOR", pl::ftString, 18);
  FRecompHist.AddField("NOMEFUNC", pl::ftString, 20);
  FRecompHist.AddField("CPFTRAB", pl::ftString, 14);
  FRecompHist.AddField("DATAADMISSAO", pl::ftDateTime);
  FRecompHist.AddField("MATRICULAESOCIAL", pl::ftString, 30);
  FRecompHist.AddField("CATEGORIATSVE", pl::ftSmallint);
  FRecompHist.AddField("COMPET", pl::ftDateTime);
  FRecompHist.AddField("CATEGORIAESOCIAL", pl::ftSmallint);
  FRecompHist.AddField("VALORPRINCIPAL", pl::ftFloat);
  FRecompHist.AddField("VALOR13SALARIO", pl::ftFloat);
  FRecompHist.AddField("INDAUSENCIAFGTS", pl::ftString, 20);
  // Hidden from the user but carried in the row, because the file name and the type 1 line decide
  // from it how many digits of the employer's inscription to write.
  FRecompHist.AddField("TIPOINSCR", pl::ftSmallint);
  FRecompHist.CreateDataSet();
  // This order is a requirement, not just a display choice: the ranges by CPF use its first field,
  // and ActGerarCSVExecute finds the workers by comparing neighbouring rows. Rows of one CPF that
  // were not adjacent would be listed as several workers.
  FRecompHist.SetIndexFieldNames("CPFTRAB;COMPET");

  // The list of workers for the type 1 lines, one row per CPF, rebuilt on each press of the
  // button. It is indexed by CPF like the grid, so both advance in the same order.
  FCab.SetName("nClientDataSetCab");
  FCab.AddField("CPFTRAB", pl::ftString, 20);
  FCab.AddField("DATAADMISSAO", pl::ftDate);
  FCab.AddField("MATRICULAESOCIAL", pl::ftString, 30);
  FCab.AddField("CATEGORIATSVE", pl::ftString, 3);
  FCab.AddField("CNPJCPFEMPREGADOR", pl::ftString, 20);
  FCab.CreateDataSet();
  FCab.SetIndexFieldNames("CPFTRAB");
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  form.Caption = "FGTS Digital Geracao Arquivo";
  form.CriarLabel("lblExplicacao", std::string(kTexto1) + "\n" + kTexto2 + "\n" + kTexto3, "clRed");
  form.CriarToolButton("ActGerarCSV", "Gerar Arquivo CSV", -1, [this] { ActGerarCSVExecute(); });
  ConfigurarCxGrid();
  pl::TnGradeTela& g = form.CriarGrade(&FRecompHist, "nClientDataSetRecompHist");
  g.SetChave("CPFTRAB;COMPET");
  g.SetColunasOcultas("TIPO;CNPJCPFEMPREGADOR;TIPOINSCR");
  // This leaves VALORPRINCIPAL, VALOR13SALARIO and INDAUSENCIAFGTS open to editing. The file takes
  // them as they stand in the grid.
  g.SetColunasReadOnly("NOMEFUNC;CPFTRAB;DATAADMISSAO;MATRICULAESOCIAL;CATEGORIATSVE;COMPET;CATEGORIAESOCIAL");
  // Rows come only from the load, which fills the hidden employer columns that the user could not
  // enter.
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::ConfigurarCxGrid() {
  pl::TnDMDovodOrozacxGrid::ConfigurarCxGrid();
  pl::TnGerentecxGrid& g = GetGerenteGrid();
  g.SetDataSet(&FRecompHist);
  g.SetGridAutoInsert(false);
  g.SetGridReadOnly(false);
  g.MostrarOcultarBarraDePesquisa(false);
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::Executar() {
  // Cleared first, because CarregarGrade lists its warnings in this same tree and those of an
  // earlier run would otherwise remain among them.
  LimparMsgTreeLista();
  pl::TnDMDovodOrozacxGrid::Executar();
  CarregarGrade();
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::Avisar(const std::string& sql, const char* titulo, const char* sufixo) {
  // One set of parameters serves the three warning statements; only SqlSemS2299 uses the
  // competences. FAviso, FEmpresa and the two competences must be set before the call. An empty
  // result returns before the title is added, so no heading appears without employees under it.
  pl::TParams p;
  p.Add("pEmpresa", pl::ftInteger).SetAsInteger(FEmpresa);
  p.Add("pCorte", pl::ftDate).SetAsDate(DataCorte());
  p.Add("pCompetIni", pl::ftDate).SetAsDate(FCompetIni);
  p.Add("pCompetFim", pl::ftDate).SetAsDate(FCompetFim);
  auto ds = pl::ExecutarSQL(sql, p);
  if (ds->IsEmpty()) return;
  FAviso->AddTituloMensagem(titulo, pl::ntMsgAviso);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    FAviso->AddAviso("Funcionário: " + std::to_string(contrato) + " - " + Texto(ds->FieldByName("NOMEFUNC")) + sufixo,
                     FEmpresa, contrato);
  }
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::CarregarGrade() {
  // Both competences are brought to the first day of their month, so that they compare properly
  // with the cut date and with PC.COMPET: 15/02/2024 becomes 01/02/2024.
  FCompetIni = pl::StartOfTheMonth(Item("pCompetIni").GetAsDate());
  FCompetFim = pl::StartOfTheMonth(Item("pCompetFim").GetAsDate());
  FEmpresa = pl::StrToIntDef(pl::Trim(Param("pEmpresa")), 0);
  const std::string funcs = pl::Trim(Param("pCodigoFuncContr"));
  // An empty list adds no filter, and the statements then cover all contracts of the company.
  FFuncionarios = funcs.empty() ? std::string() : pl::FilterInterval("FC.CODIGOFUNCCONTR", funcs, pl::tiNumeric, 0, true);
  FPastaDestino = pl::Trim(Param("pArquivoDestino"));
  if (!FPastaDestino.empty()) FPastaDestino = pl::IncluirBarraFinal(FPastaDestino);

  // A range that starts in the FGTS Digital period holds nothing to write, so it is refused with
  // the error placed on the initial competence.
  if (FCompetIni >= DataCorte())
    throw pl::EnParam("pCompetIni",
                      "O arquivo não será gerado para as competências informadas, devido as mesmas estarem dentro do "
                      "período do FGTS Digital");
  // A range that only ends there is shortened. With a cut date of 01/03/2024, a request for
  // 01/2024 to 05/2024 runs for 01/2024 and 02/2024. DataLimite is a fixed date, so it must remain
  // the month before the cut. This has to come before the warnings and the statements, which read
  // FCompetFim.
  if (FCompetFim >= DataCorte()) FCompetFim = DataLimite();

  FAviso = std::make_unique<pl::TnAviso>();
  // The three warnings tell why employees may be absent from the grid. They do not stop the load
  // of the others.
  Avisar(SqlMotivoNaoQualifica(FFuncionarios),
         "Não será gerado no arquivo Empregados cujo desligamento não dá direito ao Saque do FGTS.", ".");
  Avisar(SqlDesligadoAntes(FFuncionarios),
         "Não será gerado no arquivo Empregados desligados com Data Anterior a 01/03/2024.", ".");
  Avisar(SqlSemS2299(FFuncionarios),
         "Não foi identificado o S-2299 processado para o(s) Empregado(s). Regularize o envio para posterior geração "
         "do arquivo!",
         " sem o S-2299 processado.");
  FAviso->Listar(GetMsgTreeLista());
  FAviso.reset();

  // A range shows the rows of a single CPF, so it is lifted before the grid is emptied and filled
  // again.
  FRecompHist.CancelRange();
  FRecompHist.EmptyDataSet();
  pl::TParams p;
  p.Add("pEmpresa", pl::ftInteger).SetAsInteger(FEmpresa);
  p.Add("pCorte", pl::ftDate).SetAsDate(DataCorte());
  // The qualifying contracts, their bases and their work places, joined
  // here.
  struct TContrato {
    // Held as variants so that a null column reaches the grid as null, not as 0 or an empty text.
    pl::Variant cpf, adm, matricula, categ;
    std::string nome;
    // True when VINCULO is 0. A null VINCULO leaves it false, and CATEGORIATSVE then stays empty.
    bool tsve = false;
  };
  std::map<int, TContrato> contratos;
  {
    auto c = pl::ExecutarSQL(SqlContratos(FFuncionarios), p);
    pl::TField* fContr = c->FieldByName("CODIGOFUNCCONTR");
    pl::TField* fCpf = c->FieldByName("CPFFUNC");
    pl::TField* fAdm = c->FieldByName("DATAADM");
    pl::TField* fMatr = c->FieldByName("MATRICULAESOCIAL");
    pl::TField* fCateg = c->FieldByName("CATEGESOCIAL");
    pl::TField* fVinculo = c->FieldByName("VINCULO");
    pl::TField* fNome = c->FieldByName("NOMEFUNC");
    for (c->First(); !c->Eof(); c->Next()) {
      // The name is cut to 20 characters, the width of NOMEFUNC in the grid.
      const int contrato = fContr->AsInteger();
      // A TSVE category only for contract types without employment link.
      contratos[contrato] = {fCpf->AsVariant(), fAdm->AsVariant(), fMatr->AsVariant(), fCateg->AsVariant(),
                             pl::LeftStr(Texto(fNome), 20), !fVinculo->IsNull() && fVinculo->AsInteger() == 0};
    }
  }
  struct TLocal {
    pl::TDateTime data;
    pl::Variant estab, tipoInscr, inscr;
  };
  p.Add("pCompetIni", pl::ftDate).SetAsDate(FCompetIni);
  p.Add("pCompetFim", pl::ftDate).SetAsDate(FCompetFim);
  std::map<int, std::vector<TLocal>> locais;
  {
    auto l = pl::ExecutarSQL(SqlLocais(FFuncionarios), p);
    for (l->First(); !l->Eof(); l->Next())
      locais[l->Fields(0)->AsInteger()].push_back(
          {l->Fields(1)->AsDateTime(), l->Fields(2)->AsVariant(), l->Fields(3)->AsVariant(), l->Fields(4)->AsVariant()});
  }
  // Ascending dates are needed by the search below, which keeps the last match. TLinha points into
  // these vectors, so they must not grow or be sorted again once the bases are being read.
  for (auto& [contrato, l] : locais)
    std::sort(l.begin(), l.end(), [](const TLocal& x, const TLocal& y) { return x.data < y.data; });
  // A row per contract, competence and establishment (the last work place
  // on or before the period's work-place date); the bases of the periods
  // of one competence at one establishment summed.
  struct TLinha {
    pl::Variant compet;
    const TLocal* local = nullptr;
    double mensal = 0, decimo = 0;
  };
  // The key is contract, competence, whether an establishment was found, and its code. The third
  // part keeps rows without an establishment apart from those of an establishment with code 0.
  std::map<std::tuple<int, pl::TDateTime, int, int>, TLinha> linhas;
  {
    auto ds = pl::ExecutarSQL(SqlBases(FFuncionarios), p);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int contrato = ds->Fields(0)->AsInteger();
      // SqlBases does not test the termination, so it also returns bases of contracts that
      // SqlContratos rejected; they are dropped here.
      if (!contratos.contains(contrato)) continue;
      const TLocal* local = nullptr;
      if (!ds->Fields(2)->IsNull())
        if (auto it = locais.find(contrato); it != locais.end()) {
          const pl::TDateTime dataLocal = ds->Fields(2)->AsDateTime();
          // With transfers on 01/01/2020 and 01/06/2022, a work-place date of 01/03/2023 ends on
          // the second and one of 01/02/2021 on the first. A date before both leaves local null.
          for (const TLocal& l : it->second)
            if (l.data <= dataLocal) local = &l;
        }
      // A work place without an establishment code counts as none, and the inscription columns of
      // the row stay null.
      const bool comEstab = local != nullptr && !local->estab.IsNull();
      // The first period of a key creates the row with zeros and later ones add to it: two groups
      // of 01/2024 at the same establishment, with 1000 and 500, end as one row of 1500.
      TLinha& linha = linhas[{contrato, ds->Fields(1)->AsDateTime(), comEstab ? 1 : 0,
                              comEstab ? pl::VarToIntDef(local->estab, 0) : 0}];
      linha.compet = ds->Fields(1)->AsVariant();
      if (comEstab) linha.local = local;
      linha.mensal += ds->Fields(3)->IsNull() ? 0.0 : ds->Fields(3)->AsFloat();
      linha.decimo += ds->Fields(4)->IsNull() ? 0.0 : ds->Fields(4)->AsFloat();
    }
  }
  pl::TField* gTipoInscr = FRecompHist.FieldByName("TIPOINSCR");
  pl::TField* gInscr = FRecompHist.FieldByName("CNPJCPFEMPREGADOR");
  pl::TField* gNome = FRecompHist.FieldByName("NOMEFUNC");
  pl::TField* gCpf = FRecompHist.FieldByName("CPFTRAB");
  pl::TField* gAdm = FRecompHist.FieldByName("DATAADMISSAO");
  pl::TField* gMatr = FRecompHist.FieldByName("MATRICULAESOCIAL");
  pl::TField* gTsve = FRecompHist.FieldByName("CATEGORIATSVE");
  pl::TField* gCompet = FRecompHist.FieldByName("COMPET");
  pl::TField* gCateg = FRecompHist.FieldByName("CATEGORIAESOCIAL");
  pl::TField* gPrincipal = FRecompHist.FieldByName("VALORPRINCIPAL");
  pl::TField* gDecimo = FRecompHist.FieldByName("VALOR13SALARIO");
  pl::TField* gAusencia = FRecompHist.FieldByName("INDAUSENCIAFGTS");
  for (const auto& [chave, linha] : linhas) {
    auto c = contratos.find(std::get<0>(chave));
    if (c == contratos.end()) continue;
    const TContrato& ct = c->second;
    FRecompHist.Append();
    gTipoInscr->SetValue(linha.local ? linha.local->tipoInscr : pl::Variant::Null());
    gInscr->SetValue(linha.local ? linha.local->inscr : pl::Variant::Null());
    gNome->SetAsString(ct.nome);
    gCpf->SetValue(ct.cpf);
    gAdm->SetValue(ct.adm);
    gMatr->SetValue(ct.matricula);
    // The category goes to CATEGORIATSVE only for workers without employment link, but to
    // CATEGORIAESOCIAL for all of them.
    if (ct.tsve) gTsve->SetValue(ct.categ);
    gCompet->SetValue(linha.compet);
    gCateg->SetValue(ct.categ);
    gPrincipal->SetAsFloat(linha.mensal);
    gDecimo->SetAsFloat(linha.decimo);
    // Both amounts must round to zero for the mark, so a competence that has only a 13th salary
    // base stays unmarked. Rounding keeps a tiny remainder of the floating-point sums from hiding
    // an empty competence.
    if (pl::Round(linha.mensal) == 0 && pl::Round(linha.decimo) == 0) gAusencia->SetAsString("S");
    FRecompHist.Post();
  }
  FRecompHist.First();
  GetGerenteGrid().First();
}

std::string TnMoxDPFGTSDigitalArqSimpliRecompHist::NomeDoArquivo(const std::string& pasta) {
  // Takes the employer from the current row of the grid, so the caller must have placed the cursor
  // on the first row to be written.
  std::string empregador = pl::LimparStrToInteger(Texto(FRecompHist.FieldByName("CNPJCPFEMPREGADOR")));
  if (!FRecompHist.FieldByName("TIPOINSCR")->IsNull() && FRecompHist.FieldByName("TIPOINSCR")->AsInteger() == 2)
    empregador = empregador.substr(0, 8);
  // A second file of the same second must not replace the first: the
  // timestamp moves on to a free name.
  pl::TDateTime quando = pl::Now();
  std::string nome;
  // If the name ending in 101530 exists, the one ending in 101531 is tried next, up to 3600 names,
  // one second apart.
  for (int i = 0; i < 3600; ++i) {
    nome = "ARQUIVO_RECOMPOSICAO_" + empregador + "_" + pl::FormatDateTime("ddmmyyyyhhnnss", quando) + ".csv";
    if (!pl::ArquivoExiste(pl::JuntarCaminho(pasta, nome))) break;
    quando = pl::IncSecond(quando, 1);
  }
  return nome;
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::PreencherTipo1(pl::TRecord* r) {
  // Kept with its punctuation, exactly as in the grid, because the type 2 callback compares it
  // with the CPF of the next row. It is set before any field is filled, so that an error message
  // can name the worker. Only the copy sent to the file is reduced to digits.
  FCPFTrab = Texto(FRecompHist.FieldByName("CPFTRAB"));
  std::string empregador = pl::LimparStrToInteger(Texto(FRecompHist.FieldByName("CNPJCPFEMPREGADOR")));
  if (FRecompHist.FieldByName("TIPOINSCR")->IsNull() || FRecompHist.FieldByName("TIPOINSCR")->AsInteger() != 1)
    empregador = empregador.substr(0, 8);
  r->FieldByName("TIPO")->SetAsString("1");
  r->FieldByName("CNPJCPFEMPREGADOR")->SetAsString(empregador);
  r->FieldByName("CPFTRAB")->SetAsString(pl::LimparStrToInteger(FCPFTrab));
  const pl::TField* adm = FRecompHist.FieldByName("DATAADMISSAO");
  r->FieldByName("DATAADMISSAO")->SetAsString(adm->IsNull() ? "" : pl::FormatDateTime("dd-mm-yyyy", adm->AsDateTime()));
  r->FieldByName("MATRICULAESOCIAL")->SetAsString(Texto(FRecompHist.FieldByName("MATRICULAESOCIAL")));
  r->FieldByName("CATEGORIATSVE")->SetAsString(Texto(FRecompHist.FieldByName("CATEGORIATSVE")));
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::PreencherTipo2(pl::TRecord* r) {
  r->FieldByName("TIPO")->SetAsString("2");
  // The current row is the first one not yet written, since written rows are deleted. Competence
  // 01/02/2024 becomes "02-2024".
  const pl::TField* compet = FRecompHist.FieldByName("COMPET");
  r->FieldByName("COMPET")->SetAsString(compet->IsNull() ? "" : pl::FormatDateTime("mm-yyyy", compet->AsDateTime()));
  r->FieldByName("CATEGORIAESOCIAL")->SetAsString(Texto(FRecompHist.FieldByName("CATEGORIAESOCIAL")));
  r->FieldByName("VALORPRINCIPAL")->SetAsString(Valor(FRecompHist.FieldByName("VALORPRINCIPAL")));
  r->FieldByName("VALOR13SALARIO")->SetAsString(Valor(FRecompHist.FieldByName("VALOR13SALARIO")));
  r->FieldByName("INDAUSENCIAFGTS")->SetAsString(Texto(FRecompHist.FieldByName("INDAUSENCIAFGTS")));
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::DeclararRegistros() {
  pl::TRecord* r1 = FGeneratorFile->GetRecords().CreateRecord("1");
  Campo(r1, "TIPO", 1);
  Campo(r1, "CNPJCPFEMPREGADOR", 18);
  Campo(r1, "CPFTRAB", 14);
  Campo(r1, "DATAADMISSAO", 18);
  Campo(r1, "MATRICULAESOCIAL", 30);
  // The three digits of a TSVE category.
  Campo(r1, "CATEGORIATSVE", 3);
  // Created inside record 1, so that the competences of a worker are written beneath that worker's
  // own line.
  pl::TRecord* r2 = r1->GetRecords().CreateRecord("2");
  Campo(r2, "TIPO", 1);
  Campo(r2, "COMPET", 18);
  Campo(r2, "CATEGORIAESOCIAL", 10);
  Campo(r2, "VALORPRINCIPAL", 10);
  Campo(r2, "VALOR13SALARIO", 10);
  // The grid column takes up to 20 characters but the file only one: "S" fits, and a longer text
  // typed by the user is refused.
  Campo(r2, "INDAUSENCIAFGTS", 1);

  // FLinhas counts lines of both types, as the limit applies to the file as a whole.
  r1->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    PreencherTipo1(r);
    ++FLinhas;
  });
  r2->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool& skip) {
    if (FRecompHist.IsEmpty()) {
      skip = true;
      return;
    }
    PreencherTipo2(r);
    ++FLinhas;
  });
  // Runs after a type 2 line. The row must be copied before Delete, which moves the cursor to the
  // next one; that copy is all a failed run has to restore it from. The CPF comparison ends the
  // first worker, for whom no range is set yet; later workers are also bounded by their range. At
  // the line limit the remaining rows stay in the grid.
  r2->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) {
    more = false;
    if (FRecompHist.IsEmpty() || FRecompHist.Eof()) return;
    std::vector<pl::Variant> linha;
    linha.reserve(static_cast<std::size_t>(FRecompHist.FieldCount()));
    for (int i = 0; i < FRecompHist.FieldCount(); ++i) linha.push_back(FRecompHist.Fields(i)->AsVariant());
    FGravadas.push_back(std::move(linha));
    FRecompHist.Delete();
    GetProgresso().IncProgressoTotal();
    more = !FRecompHist.Eof() && Texto(FRecompHist.FieldByName("CPFTRAB")) == FCPFTrab && FLinhas < kLimiteLinhas;
  });
  // Moves to the next worker and narrows the grid to that CPF, so that the line callbacks find its
  // first competence as the current row. With a limit of 10 lines, a new worker may start after 8
  // lines but not after 9, which avoids a type 1 line with no competence under it.
  r1->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) {
    more = false;
    FCab.Next();
    if (FCab.Eof()) return;
    const std::string cpf = Texto(FCab.FieldByName("CPFTRAB"));
    FRecompHist.SetRange({pl::Variant(cpf)}, {pl::Variant(cpf)});
    FRecompHist.First();
    // Room for the worker's line and at least one of its competences.
    more = !FRecompHist.IsEmpty() && FLinhas + 2 <= kLimiteLinhas;
  });
}

void TnMoxDPFGTSDigitalArqSimpliRecompHist::ActGerarCSVExecute() {
  // The whole grid must be visible here, or workers outside the range would be missing from FCab.
  FRecompHist.CancelRange();
  FCab.EmptyDataSet();
  // The grid is ordered by CPF: a CPF not yet listed is one other than the
  // last listed.
  std::string ultimo;
  // Lets a first row with an empty CPF be listed, as it would otherwise equal the initial value of
  // ultimo and be passed over.
  bool primeiro = true;
  for (FRecompHist.First(); !FRecompHist.Eof(); FRecompHist.Next()) {
    const std::string cpf = Texto(FRecompHist.FieldByName("CPFTRAB"));
    if (!primeiro && cpf == ultimo) continue;
    primeiro = false;
    ultimo = cpf;
    FCab.Append();
    FCab.FieldByName("CPFTRAB")->SetAsString(cpf);
    FCab.FieldByName("DATAADMISSAO")->SetValue(FRecompHist.FieldByName("DATAADMISSAO")->AsVariant());
    FCab.FieldByName("MATRICULAESOCIAL")->SetValue(FRecompHist.FieldByName("MATRICULAESOCIAL")->AsVariant());
    FCab.FieldByName("CATEGORIATSVE")->SetAsString(Texto(FRecompHist.FieldByName("CATEGORIATSVE")));
    FCab.FieldByName("CNPJCPFEMPREGADOR")->SetValue(FRecompHist.FieldByName("CNPJCPFEMPREGADOR")->AsVariant());
    FCab.Post();
  }
  // Both cursors must stand on the first worker: the file name and the first type 1 line read the
  // current grid row, and the callback for further workers starts with FCab.Next.
  FRecompHist.First();
  FCab.First();
  FAviso = std::make_unique<pl::TnAviso>();
  GetProgresso().SetTexto("Processando Arquivo, Aguarde...");
  // The destructor runs on any way out, including the early return and an exception. It lifts the
  // range left by the last worker and discards the kept rows; after a successful run these are
  // gone from the grid and come back only through a new load.
  struct TFim {
    TnMoxDPFGTSDigitalArqSimpliRecompHist& t;
    ~TFim() {
      t.FRecompHist.CancelRange();
      t.FGeneratorFile.reset();
      t.FAviso.reset();
      t.FGravadas.clear();
    }
  } fim{*this};

  // Also reached when an earlier press has already written all the rows of the grid.
  if (FRecompHist.IsEmpty()) {
    FAviso->AddAviso("Nenhum funcionário encontrado para geração do arquivo!");
    FAviso->Listar(GetMsgTreeLista());
    return;
  }
  // On the web, the run's output folder (never a fixed path of the shared temporary folder).
  const std::string pasta =
      pl::EhHttp() ? pl::IncluirBarraFinal(pl::ConfigSaida().Pasta.empty() ? "." : pl::ConfigSaida().Pasta)
                   : FPastaDestino;
  FNomeArquivo = NomeDoArquivo(pasta);
  FGeneratorFile = std::make_unique<pl::TGeneratorFile>();
  FGeneratorFile->SetPath(pasta);
  FGeneratorFile->SetFileName(FNomeArquivo);
  FGeneratorFile->SetSeparator(";");
  // Needs FGeneratorFile to exist, and must come before Generate, which works through the records
  // and callbacks declared here.
  DeclararRegistros();
  GetProgresso().ConfigurarProgressoTotal(FRecompHist.RecordCount());
  // The limit is per file, so the count starts again with each press.
  FLinhas = 0;
  FGravadas.clear();
  // Written under a temporary name, the file takes its name only when
  // complete; on a failure the rows written go back into the grid, so
  // that the next press writes them.
  try {
    FGeneratorFile->Open();
    try {
      FGeneratorFile->Generate();
    } catch (const pl::ECampoNaoCabe& e) {
      // FCPFTrab still holds the worker of the last type 1 line begun, so the message names the
      // right CPF for a type 2 field as well.
      throw pl::Exception(std::string(e.what()) + ", trabalhador CPF " + FCPFTrab);
    }
    FGeneratorFile->Close();
    FAviso->AddTituloMensagem("Arquivo Gerado com sucesso!", pl::ntMsgConfirmacao);
    // On the web only the file name is shown, not the path of the output folder.
    FAviso->AddConfirmacao(pl::EhHttp() ? FNomeArquivo : pl::JuntarCaminho(pasta, FNomeArquivo));
  } catch (const std::exception& e) {
    FGeneratorFile->Close();
    // The kept rows may belong to several workers, so the range of the last one is lifted before
    // they are appended. The index puts them back in their places. The row that failed was not yet
    // deleted, as this happens only after its line is written, so none is duplicated or lost.
    FRecompHist.CancelRange();
    for (const std::vector<pl::Variant>& linha : FGravadas) {
      FRecompHist.Append();
      // Values go back by field position, the order in which the type 2 callback stored them.
      for (int i = 0; i < FRecompHist.FieldCount(); ++i)
        FRecompHist.Fields(i)->SetValue(linha[static_cast<std::size_t>(i)]);
      FRecompHist.Post();
    }
    FAviso->AddErro(std::string("Ocorreu um erro: ") + e.what());
  }
  // Reached after success and after failure alike, so the user sees either the file name or the
  // error.
  FAviso->Listar(GetMsgTreeLista());
  // Shows the whole grid again: empty if all was written, otherwise with the rows beyond the line
  // limit or those restored, which the next press takes up.
  FRecompHist.CancelRange();
  FRecompHist.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPFGTSDigitalArqSimpliRecompHist);
