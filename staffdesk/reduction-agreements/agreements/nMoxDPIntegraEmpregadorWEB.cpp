/*
 * Exports the reduction and suspension agreements signed in a chosen period to a
 * semicolon-delimited file, in one of four layouts. Executar drives the run: it reads the
 * parameters into members, builds one SELECT from them, names the file after the first row and
 * hands the writing to the generator, which calls back for each line. The open dataset is the
 * shared state: its current row is what the callbacks write, so whatever moves the cursor
 * beforehand must be followed by a rewind. FTipoArquivo decides the conditions of the query, the
 * columns and the quoting, and the three have to agree. Warnings about odd data go to the message
 * tree and do not stop the export.
 */
#include "staffdesk/reduction-agreements/agreements/nMoxDPIntegraEmpregadorWEB.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace staffdesk {

namespace {

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
// A null field gives an empty column, as in the two helpers below, so that missing data does not
// reach the file as a zero or as a made-up date.
std::string Digitos(const pl::TField* f) { return f->IsNull() ? "" : pl::LimparStrToInteger(f->AsString()); }
std::string DataTexto(const pl::TField* f) {
  return f->IsNull() ? "" : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
}
std::string TextoDe(const pl::TField* f) { return f->IsNull() ? "" : pl::Trim(f->AsString()); }

// The platform's overwrite question and its refusal.
std::string PerguntaSubstituir(const std::string& nome) {
  return "O arquivo " + nome + " já existe na pasta de destino. Deseja substituí-lo?";
}
std::string GravacaoCancelada(const std::string& nome) { return "Gravação do arquivo " + nome + " cancelada."; }

// One column of the file. The name ties three things together: the generator's field, the heading
// above it and the definir call that fills it. The width counts the quotes of the registration
// layout: 13 for a CPF is eleven digits and two quotes.
struct TCampo {
  const char* nome;
  const char* cabecalho;
  int largura;
};
// The registration layout, in file order. Moving an entry moves the column for whoever reads the
// file; the order of the definir calls, by contrast, has no effect.
const TCampo kCadastro[] = {{"TIPOINSCR", "Tipo Inscricao", 3},
                            {"INSCRFEDERAL", "CNPJ/CEI", 16},
                            {"CNO", "CNO", 14},
                            {"DATAADM", "Data Admissao", 22},
                            {"CPFFUNC", "CPF Trabalhador", 13},
                            {"PISFUNC", "PIS/PASEP Trabalhador", 13},
                            {"NOMEFUNC", "Nome Trabalhador", 82},
                            {"NOMEDEPEND", "Nome Mae Trabalhador", 82},
                            {"DATANASC", "Data Nascimento Trabalhador", 22},
                            {"TIPOADESAO", "Tipo Adesao", 3},
                            {"DATAACORDO", "Data Acordo", 22},
                            {"PERCREDUCAO", "Percentual Reducao Carga Horaria", 4},
                            {"DURACAO", "Dias Duracao", 10},
                            {"CODIGOBANCO", "Codigo Banco", 5},
                            {"NUMEROAGENCIA", "Agencia Bancaria", 6},
                            {"DIGITOAGENCIA", "DV Agencia Bancaria", 3},
                            {"NUMEROCONTA", "Conta Bancaria", 15},
                            {"DIGITOCONTA", "DV Conta Bancaria", 3},
                            {"TIPOCONTA", "Tipo Conta", 3},
                            {"VALORULTSAL", "Ultimo Salario", 12},
                            {"VALORPENULTSAL", "Penultimo Salario", 12},
                            {"VALORANTPENULSAL", "Antepenultimo Salario", 12}};
// The opening columns shared by cancellation, extension and shortening. The last two add one
// column of their own at the end, in CriarRegistros.
const TCampo kComum[] = {{"TIPOINSCR", "Tipo Inscricao", 3}, {"INSCRFEDERAL", "CNPJ/CEI", 16}, {"CNO", "CNO", 14},
                         {"DATAADM", "Data Admissao", 22},   {"CPFFUNC", "CPF Trabalhador", 13},
                         {"DATAACORDO", "Data Acordo", 22}};
// Takes the same DURACAO field as the registration layout under another heading, so PreencherDados
// can fill both by the one name.
const TCampo kProrrogacao = {"DURACAO", "Dias Prorrogacao", 10};
const TCampo kAntecipacao = {"DATAANTECIP", "Data Antecipacao", 22};

}  // namespace

// The combo values 1 to 4 are the numbers that the rest of the class compares with FTipoArquivo,
// so a renumbering here must be followed there. The two extra dates are enabled and required just
// for types 3 and 4, which are also the types whose query uses them.
const pl::ParamItemDef TnIntegraEmpregadorWEB::Form[] = {
    {.Alias = "pTipoArquivo", .Caption = "Tipo Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Cadastro=1;Cancelamento=2;Prorrogação=3;Redução de Vigência=4", .Requerid = true, .Value = "1"},
    {.Alias = "pDataInicial", .Caption = "De", .Dicionario = "DATAINICIAL",
     .Hint = "Informe a Data Inicial da exportação", .Requerid = true, .CaptionSeparador = "Data Assinatura Acordo:"},
    {.Alias = "pDataFinal", .Caption = "Até", .Dicionario = "DATAFINAL", .Hint = "Informe a Data Final da exportação",
     .Requerid = true},
    {.Alias = "pDataInicialProrrogacao", .Caption = "Data Inicial Prorrogação", .Dicionario = "DATAINICIAL",
     .Hint = "Informe a Data Inicial da Prorrogação", .ExprRequired = "IGUAL(3, PTIPOARQUIVO)",
     .ExprEnabled = "IGUAL(3, PTIPOARQUIVO)"},
    {.Alias = "pDataFinalVigencia", .Caption = "Data Final Vigência", .Dicionario = "DATAFINAL",
     .Hint = "Informe a Data Final da Vigência", .ExprRequired = "IGUAL(4, PTIPOARQUIVO)",
     .ExprEnabled = "IGUAL(4, PTIPOARQUIVO)"},
    {.Alias = "pGerarArquivo", .Caption = "Gerar Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2", .Hint = "Tipo de agrupamento do arquivo", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Informe o código empresa", .Requerid = true},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial"},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .Consult = "nmoxDCOrganograma",
     .ConsultFields = "ClassifOrgan"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Funcionário", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
    {.Alias = "pDiretorio", .Caption = "Pasta Destino", .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo", .Requerid = true},
};

void TnIntegraEmpregadorWEB::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\10 Acordo Temporário - Redução/Suspensão (B.E.M)";
  a.SetCaption("Geração Arquivo Benefício Emergencial");
  a.MenuIndex = 30;
}

std::span<const pl::ParamItemDef> TnIntegraEmpregadorWEB::FormParams() const { return Form; }

// The tree switched on here is where AvisarContaDOC lists the employees whose account needs
// attention; it is emptied so that the form opens with no earlier lines.
void TnIntegraEmpregadorWEB::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  GetMsgTreeLista()->Limpar();
}

// Changing the file type clears the date that belongs to another type, so a disabled field does
// not keep a value the user can no longer edit. Text that is not a number counts as 0 and clears
// both dates.
void TnIntegraEmpregadorWEB::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (!pl::SameText(item.Alias, "pTipoArquivo")) return;
  const int tipo = pl::StrToIntDef(pl::Trim(item.GetAsString()), 0);
  if (tipo != 3) Item("pDataInicialProrrogacao").Clear();
  if (tipo != 4) Item("pDataFinalVigencia").Clear();
}

// Brings a percentage down to the start of its band: 30 gives 25, 50 gives 50, 100 gives 70. Below
// 25 the result is 0, which PreencherDados takes as no valid band for a reduction.
int TnIntegraEmpregadorWEB::FaixaPercentual(double p) {
  if (p >= 25 && p <= 49.99) return 25;
  if (p >= 50 && p <= 69.99) return 50;
  if (p >= 70) return 70;
  return 0;
}

// Two decimals are always formatted, so that dropping the separators leaves the amount in cents:
// 1234.5 is formatted with the decimals 50 and becomes 123450. Without the fixed decimals the same
// salary would read as 12345. Null, zero and negative salaries give an empty column.
std::string TnIntegraEmpregadorWEB::SalarioEmCentavos(const pl::TField* f) {
  if (f->IsNull() || f->AsFloat() <= 0) return "";
  return pl::LimparStrToInteger(pl::FormatFloat("###,###,##0.00", f->AsFloat()));
}

// Copies the form into members before anything else runs, since MontarSQL, DefinirNomeArquivo and
// the record callbacks read those and not the form.
void TnIntegraEmpregadorWEB::LerParametros() {
  auto data = [this](const char* alias) {
    const std::string t = pl::Trim(Param(alias));
    // An empty date becomes 0 instead of failing in StrToDate; DateOf drops the time of day, so
    // the period is compared by whole days.
    return t.empty() ? pl::TDateTime(0) : pl::DateOf(pl::StrToDate(t));
  };
  TParametros& p = FParametros;
  p.DataInicial = data("pDataInicial");
  p.DataFinal = data("pDataFinal");
  p.GerarArquivo = pl::StrToIntDef(pl::Trim(Param("pGerarArquivo")), 1);
  p.CodigoGrupoProc = pl::Trim(Param("pCodigoGrupoProc"));
  p.CodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  p.CodigoEstab = pl::Trim(Param("pCodigoEstab"));
  p.ClassifOrgan = pl::Trim(Param("pClassifOrgan"));
  p.CodigoFuncContr = pl::Trim(Param("pCodigoFuncContr"));
  p.CodigoSind = pl::Trim(Param("pCodigoSind"));
  FPasta = pl::IncluirBarraFinal(pl::Trim(Param("pDiretorio")));
  FTipoArquivo = pl::StrToIntDef(pl::Trim(Param("pTipoArquivo")), 1);
  // Left as it was when the field is empty. MontarSQL looks at this date for type 3 alone, and at
  // the next one for type 4 alone, the very cases in which the form requires them.
  if (!pl::Trim(Param("pDataInicialProrrogacao")).empty()) p.DataInicialProrrogacao = data("pDataInicialProrrogacao");
  if (!pl::Trim(Param("pDataFinalVigencia")).empty()) p.DataFinalVigencia = data("pDataFinalVigencia");
}

// Builds the one SELECT behind all four layouts. Each type returns the same columns in the same
// positions, with a typed null where a value does not apply, so the reading code and the ORDER BY
// need no variants.
std::string TnIntegraEmpregadorWEB::MontarSQL() const {
  const TParametros& p = FParametros;
  const std::string contrato = "X.CODIGOEMPRESA = RCT.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = RCT.CODIGOFUNCCONTR";
  // BETWEEN includes both ends, so agreements signed on the first or on the last day are exported.
  const std::string periodo = " BETWEEN " + Data(p.DataInicial) + " AND " + Data(p.DataFinal);
  std::string dataAcordo, inicioReducao;
  if (FTipoArquivo == 1) {
    dataAcordo = "RCT.DATAACORDO";
    inicioReducao = "RCT.DATAINICIAL";
  } else {
    // Outside the registration layout the date is taken from the contract's agreement with SEQ 1,
    // not from the row being listed, and is null when that agreement was signed outside the
    // period.
    dataAcordo = "(SELECT MIN(X.DATAACORDO) FROM REDUCAOCONTRATOTRABALHO X WHERE " + contrato +
                 " AND X.SEQ = 1 AND X.DATAACORDO" + periodo + ")";
    if (FTipoArquivo == 2) {
      // A cancellation line does not use this start date; the cast gives the null a type and keeps
      // the later columns in place.
      inicioReducao = "CAST(NULL AS DATE)";
    } else {
      // Finds the listed row's own signing date again by the date the user typed: the start for an
      // extension, the end for a shortened agreement. The subquery below then takes the start of
      // the SEQ 1 agreement signed on that same day. The condition must match the one added to the
      // WHERE clause further down, or the two would speak of different agreements.
      const std::string corr = FTipoArquivo == 3 ? "Y.DATAINICIAL = " + Data(p.DataInicialProrrogacao)
                                                 : "Y.DATAFINAL = " + Data(p.DataFinalVigencia);
      inicioReducao = "(SELECT MIN(X.DATAINICIAL) FROM REDUCAOCONTRATOTRABALHO X WHERE " + contrato +
                      " AND X.SEQ = 1 AND X.DATAACORDO = (SELECT MIN(Y.DATAACORDO) FROM REDUCAOCONTRATOTRABALHO Y "
                      "WHERE Y.CODIGOEMPRESA = RCT.CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = RCT.CODIGOFUNCCONTR AND "
                      "Y.DATAACORDO" +
                      periodo + " AND " + corr + "))";
    }
  }
  // Each mother (kinship 03, sex 2) gives the agreement a line of her own in
  // the one layout that names her; the others write one line per agreement.
  const bool comMae = FTipoArquivo == 1;
  // The name stays in eighth place even when it is null, because the ORDER BY counts on that
  // position.
  const std::string nomeMae = comMae ? "D.NOMEDEPEND" : "CAST(NULL AS VARCHAR(100))";
  const std::string maes = comMae ? "LEFT JOIN DEPENDENTE D ON D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
                                    "D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND D.PARENTESCO = 3 AND D.SEXO = '2' "
                                  : "";
  // The inner joins drop a contract with no workplace record, while the left joins keep one with
  // no outside company, organogram or union. Tables with a history are joined on their latest
  // date, otherwise each old transfer or union would repeat the agreement. DISTINCT folds rows
  // that are equal in all columns, such as a mother entered twice under one name. CNO is given
  // just for an outside company with registration type 3. Contracts with a dismissal date are left
  // out.
  std::string s =
      "SELECT DISTINCT ES.TIPOINSCR, ES.INSCRFEDERAL, CASE WHEN OE.TIPOINSCR = 3 THEN OE.INSCRFEDERAL ELSE NULL END "
      "CNO, FC.DATAADM, FP.CPFFUNC, FP.PISFUNC, FP.NOMEFUNC, " + nomeMae + " NOMEDEPEND, FP.DATANASC, CASE WHEN RCT.TIPOADESAO = 1 "
      "THEN 1 ELSE 0 END TIPOADESAO, " +
      dataAcordo + " DATAACORDO, " + inicioReducao +
      " DATAINICIAL_REDUCAO, RCT.DATAINICIAL, RCT.DATAFINAL, RCT.PERCREDUCAO, RCT.DURACAO, RCT.CODIGOBANCO, "
      "RCT.NUMEROAGENCIA, RCT.DIGITOAGENCIA, RCT.NUMEROCONTA, RCT.DIGITOCONTA, RCT.TIPOCONTA, RCT.VALORULTSAL, "
      "RCT.VALORPENULTSAL, RCT.VALORANTPENULSAL, O.CLASSIFORGAN, FSI.CODIGOSIND, RCT.CODIGOEMPRESA, "
      "RCT.CODIGOFUNCCONTR, FC.TIPOCONTA TIPOCONTAFC, EM.NOMEEMPRESA, RCT.SEQ "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN EMPRESA EM ON EM.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
      "JOIN REDUCAOCONTRATOTRABALHO RCT ON RCT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND RCT.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR "
      "LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND FOE.DATAINICIAL = (SELECT MAX(FOE2.DATAINICIAL) FROM FUNCOUTRAEMP FOE2 WHERE FOE2.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND FOE2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FOE.CODIGOOUTEMP "
      + maes +
      "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB AND "
      "O.CLASSIFORGAN = FL.CLASSIFORGAN "
      "LEFT JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSI.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR AND FSI.DATAINICIAL = (SELECT MAX(FSI2.DATAINICIAL) FROM FUNCSINDICATO FSI2 WHERE "
      "FSI2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSI2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "WHERE FC.DATADEM IS NULL";
  // These filters bring their own leading AND, which is why they can follow the WHERE clause
  // directly. A filter on organogram or union also removes contracts that have none, despite the
  // left joins, since null satisfies no comparison.
  s += pl::FilterInterval("RCT.CODIGOEMPRESA", p.CodigoEmpresa) + pl::FilterInterval("ES.CODIGOESTAB", p.CodigoEstab) +
       pl::FilterInterval("FC.CODIGOFUNCCONTR", p.CodigoFuncContr) +
       pl::FilterInterval("O.CLASSIFORGAN", p.ClassifOrgan, pl::tiString) +
       pl::FilterInterval("FSI.CODIGOSIND", p.CodigoSind);
  s += " AND RCT.DATAACORDO" + periodo;
  // A cancelled agreement appears in the cancellation file and in no other layout.
  s += FTipoArquivo == 2 ? " AND RCT.CANCELADO = 1" : " AND RCT.CANCELADO = 0";
  // Together with the CASE in the select, agreement type 1 is written as 1 and type 2 as 0. Types
  // 3 and 4 are left to the extension file.
  if (FTipoArquivo == 1) s += " AND RCT.TIPOADESAO IN (1, 2)";
  if (FTipoArquivo == 3)
    s += " AND RCT.DATAINICIAL = " + Data(p.DataInicialProrrogacao) + " AND RCT.TIPOADESAO IN (3, 4)";
  // The end date typed by the user is not enough: the row must also hold an earlier end date, the
  // mark that its term was changed.
  if (FTipoArquivo == 4) s += " AND RCT.DATAFINAL = " + Data(p.DataFinalVigencia) + " AND RCT.DATAFINALANTERIOR IS NOT NULL";
  // The positions stand for company, contract, SEQ and mother's name, so that a contract's lines
  // come together, in the order of its agreements. Adding or removing a column in the select
  // shifts these numbers.
  return s + " ORDER BY 28, 29, 32, 8";
}

// Gives names such as E, the registration digits, 05032021, 143007 and .CSV joined together, for
// an export of 5 March 2021 at 14:30:07. The digits come from the first row of the query,
// whichever companies follow, so the dataset must not be empty.
void TnIntegraEmpregadorWEB::DefinirNomeArquivo() {
  // Read once, so that the date and the time in the name belong to the same moment even around
  // midnight.
  const pl::TDateTime agora = pl::Now();
  FDados->First();
  FNomeArquivo = std::string(FParametros.GerarArquivo == 1 ? "E" : "F") + Digitos(FDados->FieldByName("INSCRFEDERAL")) +
                 pl::FormatDateTime("ddmmyyyy", agora) + pl::FormatDateTime("hhnnss", agora) + ".CSV";
  SetPastaDestino(FPasta);
  if (!pl::ArquivoExiste(FPasta + FNomeArquivo)) return;
  const int r = pl::nMessageDlg(PerguntaSubstituir(FNomeArquivo), pl::mtConfirmation, {"Sim", "Sim para todos", "Não"},
                                0, 2);
  // Answer 2 is the third button, "Não"; the other two let the file be replaced. The exception
  // leaves Executar before its try block, so the refusal goes to the caller and not to the success
  // or failure message.
  if (r == 2) throw pl::Exception(GravacaoCancelada(FNomeArquivo));
}

// Describes the file to the generator without writing it: a heading record and, nested in it, the
// data record. The callbacks run later, inside Execute, when this method has already returned.
void TnIntegraEmpregadorWEB::CriarRegistros() {
  pl::TGeneratorFile& gen = *GeneratorFile();
  const bool cadastro = FTipoArquivo == 1;
  // Captured by value, as the callbacks copy both this helper and the column list; references to
  // these locals would be dangling by the time the file is written.
  const auto aspas = [cadastro](const std::string& t) { return cadastro ? "\"" + t + "\"" : t; };
  std::vector<TCampo> campos;
  if (cadastro) {
    campos.assign(std::begin(kCadastro), std::end(kCadastro));
  } else {
    campos.assign(std::begin(kComum), std::end(kComum));
    if (FTipoArquivo == 3) campos.push_back(kProrrogacao);
    if (FTipoArquivo == 4) campos.push_back(kAntecipacao);
  }
  pl::TRecord* cab = gen.GetRecords().CreateRecord("Cabecalho");
  // The headings get a fixed width because they are longer than many of the values below them:
  // "Tipo Inscricao" has 14 characters in a column whose data width is 3.
  for (const TCampo& c : campos) cab->CreateFieldToString(c.nome, 50, '\0', pl::taLeftJustify);
  cab->SetOnProcess([campos, aspas](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    for (const TCampo& c : campos) rec->FieldByName(c.nome)->SetAsString(aspas(c.cabecalho));
  });
  // One heading is enough; answering true here would start another one, with its data, after the
  // first.
  cab->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
  pl::TRecord* dados = cab->GetRecords().CreateRecord("Dados");
  // The cancellation layout uses 50 for all its columns in place of the widths in the table.
  for (const TCampo& c : campos) dados->CreateFieldToString(c.nome, FTipoArquivo == 2 ? 50 : c.largura, '\0', pl::taLeftJustify);
  dados->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& pular) { PreencherDados(rec, pular); });
  // Moves to the next row after a line has been handled, whether it was written or skipped, and
  // ends the record at the end of the dataset. The first row is never fetched here, so the cursor
  // must stand on it before Execute.
  dados->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FDados->Next();
    mais = !FDados->Eof();
  });
}

// Fills one line from the current row of FDados. The columns shared by the four layouts come
// first; after the early return only the registration columns remain.
void TnIntegraEmpregadorWEB::PreencherDados(pl::TRecord* rec, bool& pular) {
  const pl::TnClientDataSet& d = *FDados;
  const bool cadastro = FTipoArquivo == 1;
  const auto definir = [&](const char* campo, const std::string& v) {
    // A name that is not in the current layout is ignored, so a misspelled column name would leave
    // its column empty without an error. Quotes are added even around empty values, but just in
    // the registration layout.
    if (pl::TColuna* c = rec->FindField(campo)) c->SetAsString(cadastro ? "\"" + v + "\"" : v);
  };
  const int faixa = FaixaPercentual(d.FieldByName("PERCREDUCAO")->IsNull() ? 0 : d.FieldByName("PERCREDUCAO")->AsFloat());
  // A reduction under 25 percent, or with no percentage, has no band and is left out of the file.
  // Other registrations pass and carry 0 as their percentage.
  if (cadastro && d.FieldByName("TIPOADESAO")->AsInteger() == 1 && faixa == 0) {
    pular = true;
    return;
  }
  // Registration type 3 is written as 2; any other type, null included, as 1.
  definir("TIPOINSCR", !d.FieldByName("TIPOINSCR")->IsNull() && d.FieldByName("TIPOINSCR")->AsInteger() == 3 ? "2" : "1");
  definir("INSCRFEDERAL", Digitos(d.FieldByName("INSCRFEDERAL")));
  definir("CNO", Digitos(d.FieldByName("CNO")));
  definir("DATAADM", DataTexto(d.FieldByName("DATAADM")));
  definir("CPFFUNC", Digitos(d.FieldByName("CPFFUNC")));
  // Cadastro and Cancelamento: the agreement's own date; an extension or a
  // shortened agreement: the start of the agreement it continues.
  definir("DATAACORDO", DataTexto(d.FieldByName(FTipoArquivo <= 2 ? "DATAACORDO" : "DATAINICIAL_REDUCAO")));
  if (FTipoArquivo == 3) definir("DURACAO", TextoDe(d.FieldByName("DURACAO")));
  // The shortened agreement's new last day is what goes out as the date it was brought forward to.
  if (FTipoArquivo == 4) definir("DATAANTECIP", DataTexto(d.FieldByName("DATAFINAL")));
  if (!cadastro) return;
  definir("PISFUNC", Digitos(d.FieldByName("PISFUNC")));
  definir("NOMEFUNC", TextoDe(d.FieldByName("NOMEFUNC")));
  definir("NOMEDEPEND", TextoDe(d.FieldByName("NOMEDEPEND")));
  definir("DATANASC", DataTexto(d.FieldByName("DATANASC")));
  definir("TIPOADESAO", TextoDe(d.FieldByName("TIPOADESAO")));
  // The band is written, not the agreed figure: an agreement of 30 percent goes out as 25.
  definir("PERCREDUCAO", pl::IntToStr(faixa));
  definir("DURACAO", TextoDe(d.FieldByName("DURACAO")));
  const int tipoConta = d.FieldByName("TIPOCONTA")->IsNull() ? 0 : d.FieldByName("TIPOCONTA")->AsInteger();
  // The line is still written, with its bank columns blank, and the employee is listed in the
  // message tree so the account can be corrected.
  if (tipoConta == -1) {
    for (const char* c : {"CODIGOBANCO", "NUMEROAGENCIA", "DIGITOAGENCIA", "NUMEROCONTA", "DIGITOCONTA", "TIPOCONTA"})
      definir(c, "");
    AvisarContaDOC();
  } else {
    const bool semBanco = d.FieldByName("CODIGOBANCO")->IsNull();
    const bool semDigitoAg = d.FieldByName("DIGITOAGENCIA")->IsNull();
    definir("CODIGOBANCO", TextoDe(d.FieldByName("CODIGOBANCO")));
    definir("NUMEROAGENCIA", TextoDe(d.FieldByName("NUMEROAGENCIA")));
    // A bank without a branch digit gets "0"; with no bank recorded the digit stays as it is.
    definir("DIGITOAGENCIA", !semBanco && semDigitoAg ? "0" : TextoDe(d.FieldByName("DIGITOAGENCIA")));
    definir("NUMEROCONTA", TextoDe(d.FieldByName("NUMEROCONTA")));
    definir("DIGITOCONTA", TextoDe(d.FieldByName("DIGITOCONTA")));
    // With neither bank nor branch digit there is no account to classify, so the type is left
    // blank even if one is stored; the same holds for any negative type. If either of the two is
    // present, the stored type is written.
    definir("TIPOCONTA", (semBanco && semDigitoAg) || tipoConta < 0 ? "" : TextoDe(d.FieldByName("TIPOCONTA")));
  }
  definir("VALORULTSAL", SalarioEmCentavos(d.FieldByName("VALORULTSAL")));
  definir("VALORPENULTSAL", SalarioEmCentavos(d.FieldByName("VALORPENULTSAL")));
  definir("VALORANTPENULSAL", SalarioEmCentavos(d.FieldByName("VALORANTPENULSAL")));
}

// Runs while the file is being written and reads the employee from the current row. The
// explanation goes out once per run, ahead of the first employee, thanks to the flag that Executar
// resets.
void TnIntegraEmpregadorWEB::AvisarContaDOC() {
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  if (!FAvisouContaDOC) {
    FAvisouContaDOC = true;
    arvore->MsgTree(pl::ntMsgSemTipo, "Funcionários Com Conta Bancária Tipo DOC ");
    arvore->MsgTree(pl::ntMsgSemTipo, "Acesse o menu: Funcionários / Históricos / Acordos MPV 936 (B.E.M)\\Acordos "
                                      "Redução\\Suspensão ");
    arvore->MsgTree(pl::ntMsgSemTipo, "e Ajuste para o tipo de Conta Corrente ou Poupança; ou limpe os dados  ");
    arvore->MsgTree(pl::ntMsgSemTipo, "Bancários caso a mesma seja Conta Salário ou Eletrônica ");
  }
  const pl::TnClientDataSet& d = *FDados;
  arvore->MsgTree(pl::ntMsgAviso, "Empresa: " + d.FieldByName("CODIGOEMPRESA")->AsString() + " - " +
                                      TextoDe(d.FieldByName("NOMEEMPRESA")));
  arvore->MsgTree(pl::ntMsgAviso, "Funcionário: " + d.FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                                      TextoDe(d.FieldByName("NOMEFUNC")));
}

// Explains beforehand why some agreements take more than one line. Names are counted as distinct,
// in step with the DISTINCT of the main query: the same mother entered twice under one name gives
// one line and no warning.
void TnIntegraEmpregadorWEB::AvisarMaesRepetidas() {
  auto ds = pl::ExecutarSQL(
      "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR FROM DEPENDENTE D WHERE D.PARENTESCO = 3 AND D.SEXO = '2'" +
      pl::FilterInterval("D.CODIGOEMPRESA", FParametros.CodigoEmpresa) +
      pl::FilterInterval("D.CODIGOFUNCCONTR", FParametros.CodigoFuncContr) +
      " GROUP BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR HAVING COUNT(DISTINCT D.NOMEDEPEND) > 1 ORDER BY 1, 2");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The query above knows just the company and contract filters, so contracts excluded by
    // period, union or type are sorted out here by looking them up in the export. The lookup moves
    // the cursor of FDados.
    if (!FDados->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                        pl::VarArrayOf({ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant()})))
      continue;
    MsgTree(pl::ntMsgAviso, "Empresa: " + ds->Fields(0)->AsString() + " - Funcionário: " + ds->Fields(1)->AsString() +
                                " possui mais de uma mãe cadastrada nos dependentes; o acordo foi enviado em uma linha "
                                "para cada uma.");
  }
}

// The steps depend on each other: the query needs the parameters, the name needs a first row, and
// the layout needs the file type.
void TnIntegraEmpregadorWEB::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Reset on each run, or a second export from the same form would list employees without the
  // explanation above them.
  FAvisouContaDOC = false;
  LerParametros();
  CriarGeradorArquivo();
  // Closes the generator and releases the dataset on each way out: the empty selection, the
  // refused overwrite, an SQL error and the normal end. It is declared before the query runs so
  // that a failure there is covered too.
  struct TFim {
    TnIntegraEmpregadorWEB* t;
    ~TFim() {
      if (t->GeneratorFile()) t->GeneratorFile()->Close();
      t->FDados.reset();
    }
  } fim{this};
  FDados = pl::ExecutarSQL(MontarSQL());
  // An empty selection writes no file.
  if (FDados->IsEmpty()) {
    MsgTree(pl::ntMsgConfirmacao, "Não existe informação para gerar o arquivo!");
    return;
  }
  DefinirNomeArquivo();
  // Just the registration layout joins the mothers, so in the other types a second mother adds no
  // line and needs no warning.
  if (FTipoArquivo == 1) AvisarMaesRepetidas();
  SetDelimitador(";");
  ConfigurarGeradorArquivo();
  CriarRegistros();
  // Needed because the search for repeated mothers may have left the cursor on another row;
  // without the rewind the file would begin there and lose the rows before it.
  FDados->First();
  // Failures while writing are turned into a message in the tree. Errors in the steps before this
  // point, such as an unreadable date, are not caught and reach the caller.
  try {
    GeneratorFile()->Execute();
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " + FPasta + FNomeArquivo);
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnIntegraEmpregadorWEB);
