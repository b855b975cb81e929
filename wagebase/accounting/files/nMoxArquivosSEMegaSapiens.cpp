/*
 * Writes three layouts with one line per account side, by filling the columns of records that the
 * base generator drives. Each constructor calls Inicializar to build the file, records and
 * columns. During Executar the entry handlers flip FInc, so an entry is visited twice, once for
 * each side, and they decide whether that side is written. SE writes either the entry or its
 * management lines for a side, while Mega ERP and Sapiens write the entry and put its management
 * lines below it. Columns are filled by position, so the order in the CriarFields methods must
 * match the indexes in the handlers.
 */
#include "wagebase/accounting/files/nMoxArquivosSEMegaSapiens.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/files/nMoxArquivosMicrosigaTotvsPrimus.h"

// Two characters of the width go to the quotes: with largura 250, at most 248 characters of text
// remain. A width below 2 keeps no text but still returns both quotes.
std::string EntreAspasCortado(const std::string& texto, int largura) {
  return "\"" + pl::LeftStr(texto, std::max(0, largura - 2)) + "\"";
}

// ---- SE --------------------------------------------------------------------

namespace {
// A missing part and one that is not a number both give 0, so the caller needs a single test for
// invalid input.
int ParteInteira(const std::vector<std::string>& partes, std::size_t i) {
  return i < partes.size() ? pl::StrToIntDef(pl::Trim(partes[i]), 0) : 0;
}

// The document number serves as a parameter here: "12;3" gives origin 12 and accounting company 3,
// while "12" leaves the second at 0 and throws. Parts after the second are ignored.
std::pair<int, int> EmpresasSE(const std::string& docto) {
  const auto partes = pl::StrToStrArray(docto, ";");
  const int orig = ParteInteira(partes, 0), cont = ParteInteira(partes, 1);
  if (orig <= 0 || cont <= 0)
    throw pl::Exception(
        "Codigo da Empresa de Origem e Empresa Contabilização deverão ser códigos válidos e maior que zero.\r\n"
        "Informe os códigos da Empresa de Origem e Contabilização no parâmetro Documento separado por "
        "ponto-e-vírgula(;)");
  return {orig, cont};
}
}  // namespace

TnMoxArquivoSE::TnMoxArquivoSE(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path,
                               const std::string& numeroDocto)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)) {
  // Parsed before Inicializar, so a bad parameter stops construction before any file setup. The
  // base receives company code 0, as the lines carry these two codes instead.
  std::tie(FEmpresaOrig, FEmpresaCont) = EmpresasSE(numeroDocto);
  Inicializar();
}

void TnMoxArquivoSE::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "SE";
  gerador->SetFileName("SE_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// No separator is set, so the widths alone place the columns: they add up to 131 characters, and
// changing one shifts every column after it. TRANSACAO gets no value in the handlers; its single
// position relies on the fill character 'I'.
void TnMoxArquivoSE::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToString("TRANSACAO", 1, 'I', pl::taLeftJustify, true, false);
  rec->CreateFieldToDate("DATALCTO", "YYYYMMDD", 8, true);
  Recusa(rec->CreateFieldToString("CONTACTB", 20, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CENTROCUSTO", 8, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("CLASSIFICADOR", 15, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("TIPOLCTOCTB", 1, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("HISTORICO", 4, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("DESCRHISTORICO", 32, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("VALOR", 16, '\0', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("DOCUMENTO", 20, ' ', pl::taLeftJustify, true, false);
  rec->CreateFieldToNumeric("EMPRESAORIG", 3, 0, true, "");
  rec->CreateFieldToNumeric("EMPRESACONT", 3, 0, true, "");
}

// Both kinds of record need identical columns because PreencherLinha fills either one by the same
// indexes.
void TnMoxArquivoSE::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoSE::PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor,
                                    const std::string& cc) {
  auto& f = rec->GetFields();
  f[1]->SetAsDateTime(FDataLcto);
  f[2]->SetAsString(TextoInteiro(conta));
  f[3]->SetAsString(cc);
  f[5]->SetAsString(debito ? "D" : "C");
  f[6]->SetAsString(std::to_string(FLctoCtb->CodigoHist));
  f[7]->SetAsString(PegarHistoricoCtbCompl());
  // Thirteen integer digits, the point and two decimals take up the 16 positions exactly: 1234.5
  // becomes 0000000001234.50. The sign can be dropped because the base has already turned a
  // negative value into an exchange of sides.
  f[8]->SetAsString(FormatarValorPonto("0000000000000.00", std::fabs(valor)));
  f[10]->SetAsInteger(FEmpresaOrig);
  f[11]->SetAsInteger(FEmpresaCont);
}

// The account is the generator's (exchanged for a negative value), so the
// side written and the account agree.
void TnMoxArquivoSE::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoCtb(rec, skip);
  // Gravar is off when this side has management lines, which then take the place of this line, or
  // when it has no account.
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoCtb->ValorLcto, "0");
}

void TnMoxArquivoSE::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  // NaturLcto has already been reversed for a negative value. With debit 10, credit 20, both
  // values at -100 and a nature of 1, the base exchanges the accounts and turns the nature into
  // -1, so the line is "C" with account 10: the original debit account, now credited.
  const bool debito = NaturLcto == 1;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoGer->ValorLcto,
                 TextoInteiro(FLctoGer->CodigoCentroCusto));
}

// ---- Mega ERP --------------------------------------------------------------

TnMoxArquivoMegaERP::TnMoxArquivoMegaERP(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                         std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoMegaERP::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Mega ERP";
  gerador->SetFileName("MegaERP_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  gerador->SetSeparator(";");
}

// Columns are split by the separator, so the fill is '\0' instead of a space and the widths serve
// as limits. FINAL has width 0 and is given no value by the handler.
void TnMoxArquivoMegaERP::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto t = [rec](const char* nome, int largura) {
    return rec->CreateFieldToString(nome, largura, '\0', pl::taLeftJustify, true, false);
  };
  Recusa(t("FILIAL", 6));
  Recusa(t("ACAO", 3));
  Recusa(t("LOTECONTABIL", 1));
  rec->CreateFieldToDate("DATA", "DD/MM/YYYY", 8, true)->SetFillChar('\0');
  Recusa(t("CONTADEBITO", 20));
  Recusa(t("CONTACREDITO", 20));
  Recusa(t("VALOR", 15));
  t("HISTORICO", 512);
  t("FINAL", 0);
}

void TnMoxArquivoMegaERP::CriarFieldsLctoGer(pl::TRecord* rec) {
  Recusa(rec->CreateFieldToString("CENTROCUSTO", 11, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("VALORRATEIO", 15, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("PERCRATEIO", 6, '\0', pl::taLeftJustify, true, false));
}

void TnMoxArquivoMegaERP::CriarFieldsTerceiraLinha(pl::TRecord* rec) {
  Recusa(rec->CreateFieldToString("PROJETO", 2, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("VALORRATEIO", 15, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("PERCRATEIO", 6, '\0', pl::taLeftJustify, true, false));
}

void TnMoxArquivoMegaERP::AntesExecutar() {
  TnGeneratorArqBase::AntesExecutar();
  // Executar may be called again on the same object; without this test each run would add another
  // third record.
  if (FRecord3Linha) return;
  // Nested under the management record so that it belongs to one management line. FRecordLctoGer
  // already exists, since Inicializar created it in the constructor.
  FRecord3Linha = FRecordLctoGer->GetRecords().CreateRecord("3Linha");
  FRecord3Linha->SetName("3Linha");
  FRecord3Linha->SetOnProcess(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoGer3l(s, r, skip); });
  CriarFieldsTerceiraLinha(FRecord3Linha);
}

void TnMoxArquivoMegaERP::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // The flip precedes the account test, as in RegraLadoLctoCtb, and happens even for a skipped
  // entry, so that MoreDataLctoCtb keeps alternating between repeating and advancing.
  ControlaPartidaDobradaEmDoisRegistros();
  // Only a missing account suppresses the line. Management lines do not replace it as they do in
  // SE, because they are written below it as its split.
  rec->SetGravar(ContaASerGeradaExiste());
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  auto& f = rec->GetFields();
  f[0]->SetAsString(std::to_string(FCodigoEmpresa));
  f[1]->SetAsString("455");
  f[2]->SetAsString("1");
  f[3]->SetAsDateTime(DataDaLinha());
  // One of the two account columns is left blank: debit 10 and credit 20 take two lines, one with
  // just the 10 and one with just the 20.
  f[4]->SetAsString(debito ? TextoConta(ContaDebito) : "");
  f[5]->SetAsString(debito ? "" : TextoConta(ContaCredito));
  f[6]->SetAsString(pl::FormatFloat("#,##0.00", std::fabs(FLctoCtb->ValorLcto)));
  f[7]->SetAsString(EntreAspasCortado(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl(), 512));
}

void TnMoxArquivoMegaERP::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  // Going past this point guarantees that FLctoCtb and FLctoGer are set and that the management
  // line belongs to the side being written.
  if (skip) return;
  auto& f = rec->GetFields();
  const double total = FLctoCtb->ValorLcto;
  // The share of the entry's value, without sign: 250 out of 1000 gives 25. A zero total gives 0
  // instead of a division by zero.
  const double perc = total == 0 ? 0 : std::fabs(FLctoGer->ValorLcto / total) * 100;
  f[0]->SetAsString("!" + TextoInteiro(FLctoGer->CodigoCentroCusto));
  f[1]->SetAsString(pl::FormatFloat("#,##0.00", std::fabs(FLctoGer->ValorLcto)));
  f[2]->SetAsString(pl::FormatFloat("##0.00", perc));
}

// Repeats the full value of the parent management line, hence the fixed 100 percent, whose six
// characters just fit PERCRATEIO. It relies on FLctoGer still pointing to the parent's line.
void TnMoxArquivoMegaERP::ProcessaRecordLctoGer3l(pl::TFilerFile*, pl::TRecord* rec, bool&) {
  auto& f = rec->GetFields();
  f[0]->SetAsString("#0");
  f[1]->SetAsString(pl::FormatFloat("#,##0.00", std::fabs(FLctoGer->ValorLcto)));
  f[2]->SetAsString("100,00");
}

// ---- Sapiens ---------------------------------------------------------------

TnMoxArquivoSapiens::TnMoxArquivoSapiens(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                         std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoSapiens::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Sapiens";
  gerador->SetFileName("Sapiens_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  gerador->SetSeparator(",");
}

void TnMoxArquivoSapiens::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToNumeric("CODREG", 2, 0, true, "");
  rec->CreateFieldToNumeric("FILIAL", 2, 0, true, "");
  rec->CreateFieldToDate("DATALCTO", "DDMMYY", 8, true);
  rec->CreateFieldToNumeric("CONTADEBITO", 6, 0, true, "");
  rec->CreateFieldToNumeric("CONTACREDITO", 6, 0, true, "");
  Recusa(rec->CreateFieldToString("VALOR", 15, '0', pl::taRightJustify, true, false));
  rec->CreateFieldToNumeric("CODIGOHIST", 4, 0, true, "");
  rec->CreateFieldToString("DESCRHISTCTB", 250, '\0', pl::taLeftJustify, true, false);
}

// The column named FILIAL receives the cost centre here and is 5 wide, against 2 in the entry
// line, where it holds the establishment.
void TnMoxArquivoSapiens::CriarFieldsLctoGer(pl::TRecord* rec) {
  rec->CreateFieldToNumeric("CODREG", 2, 0, true, "");
  rec->CreateFieldToNumeric("FILIAL", 5, 0, true, "");
  Recusa(rec->CreateFieldToString("VALOR", 15, '0', pl::taRightJustify, true, false));
}

void TnMoxArquivoSapiens::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  ControlaPartidaDobradaEmDoisRegistros();
  // The entry line is written whenever the current side has an account, with or without management
  // lines to follow.
  rec->SetGravar(ContaASerGeradaExiste());
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  auto& f = rec->GetFields();
  f[0]->SetAsInteger(1);
  f[1]->SetAsInteger(FLctoCtb->CodigoEstab);
  f[2]->SetAsDateTime(DataDaLinha());
  // The opposite side is written as 0, so each line carries a single account.
  f[3]->SetAsFloat(debito ? ContaDebito : 0);
  f[4]->SetAsFloat(debito ? 0 : ContaCredito);
  // The comma separates columns in this file, so the pattern has no thousands grouping: 1234.5
  // gives 1234.50 before padding.
  f[5]->SetAsString(FormatarValorPonto("#0.00", std::fabs(FLctoCtb->ValorLcto)));
  f[6]->SetAsInteger(FLctoCtb->CodigoHist);
  // The quotes let the text contain commas without splitting the column, and cutting to 248
  // characters leaves room for the closing one.
  f[7]->SetAsString(EntreAspasCortado(FLctoCtb->ComplHist, 250));
}

void TnMoxArquivoSapiens::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  auto& f = rec->GetFields();
  // The first column tells the two kinds of line apart: 1 for an entry, 2 for a management line.
  f[0]->SetAsInteger(2);
  f[1]->SetAsFloat(FLctoGer->CodigoCentroCusto);
  f[2]->SetAsString(FormatarValorPonto("#0.00", std::fabs(FLctoGer->ValorLcto)));
}
