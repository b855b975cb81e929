/*
 * Produces three further accounting exports: Lindar and QXN with fixed widths, Quoral with columns
 * separated by a bar. Each line names the debit and the credit account together. Columns are
 * created once and shared by entries and sub-entries, then filled by index, so the order of
 * creation and the indexes must change together. Lindar and Quoral also number their entries in
 * FCountCtb, and sub-entry lines repeat the number of the entry they belong to, which requires the
 * entry to be processed before them.
 */
#include "wagebase/accounting/files/nMoxArquivosLindarQuoralQXN.h"

#include <cmath>

#include "platform/core/Format.h"


// ---- Lindar ----------------------------------------------------------------

TnMoxArquivoLindar::TnMoxArquivoLindar(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                       std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  // Run from the derived constructor so that virtual calls can reach this class's overrides, which
  // they could not do during the base constructor.
  Inicializar();
}

void TnMoxArquivoLindar::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Lindar";
  gerador->SetFileName("Lindar_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  // The entry count starts at 0 because it is raised before use, so the first entry written is
  // number 1.
  FCountCtb = 0;
  FCountGer = 1;
}

// The widths add up to 230 characters. TIPO_LCTO in the first position separates entry lines (1)
// from sub-entry lines (2), which share all the other columns.
void TnMoxArquivoLindar::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToNumeric("TIPO_LCTO", 1, 0, true, "");
  Recusa(rec->CreateFieldToString("CODIGO_EMPRESA", 6, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CODIGO_ESTAB", 6, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToDate("DATA_LCTO", "YYYYMMDD", 8, true);
  Recusa(rec->CreateFieldToString("NUMERO_LCTO", 8, ' ', pl::taRightJustify, true, false));
  Recusa(rec->CreateFieldToString("NUMERO_MOVIM", 4, ' ', pl::taRightJustify, true, false));
  Recusa(rec->CreateFieldToString("OPERACAO", 6, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CONTA_DEBITO", 15, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CONTA_CREDITO", 15, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToNumeric("VALOR", 14, 0, true, "");
  rec->CreateFieldToString("COMPL_HIST", 100, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("CODIGO_HIST", 4, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("DESCR_HIST", 25, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("CODIGO_CC", 6, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CODIGO_DOCUM", 6, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("NUMERO_DOCUM", 6, ' ', pl::taLeftJustify, true, false));
}

void TnMoxArquivoLindar::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoLindar::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // Leaving before the counters move means a skipped entry uses up no number.
  if (skip) return;
  FCountCtb += 1;
  // The entry line itself is movement 1, and each sub-entry raises the counter before writing it.
  // The third entry with two sub-entries therefore gives 3/1, 3/2 and 3/3.
  FCountGer = 1;
  auto& f = rec->GetFields();
  f[0]->SetAsInteger(1);
  f[1]->SetAsString(std::to_string(FCodigoEmpresa));
  f[2]->SetAsString(std::to_string(FLctoCtb->CodigoEstab));
  f[3]->SetAsDateTime(DataDaLinha());
  f[4]->SetAsString(std::to_string(FCountCtb));
  f[5]->SetAsString("1");
  f[6]->SetAsString("41116");
  f[7]->SetAsString(TextoConta(ContaDebito));
  f[8]->SetAsString(TextoConta(ContaCredito));
  // Rounding is needed because the product may fall just short of the whole number of hundredths:
  // 0.29 * 100 is 28.999999999999996 in a double, and it becomes 29 here.
  f[9]->SetAsFloat(std::round(std::fabs(FLctoCtb->ValorLcto) * 100));
  f[10]->SetAsString(PegarHistoricoCtbCompl());
  f[11]->SetAsString(std::to_string(FLctoCtb->CodigoHist));
  f[12]->SetAsString("Vlr. referente");
  f[13]->SetAsString("");
  f[14]->SetAsString("FP");
  f[15]->SetAsString(pl::FormatDateTime("MMYYYY", FDataLcto));
}

void TnMoxArquivoLindar::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  if (skip) return;
  FCountGer += 1;
  // The sub-entry takes its two account texts from the parent's record rather than working them
  // out again. That record must still hold the parent's values when this runs.
  auto& ctb = FRecordLctoCtb->GetFields();
  auto& f = rec->GetFields();
  f[0]->SetAsInteger(2);
  f[1]->SetAsString(std::to_string(FCodigoEmpresa));
  f[2]->SetAsString(std::to_string(FLctoCtb->CodigoEstab));
  f[3]->SetAsDateTime(DataDaLinha());
  f[4]->SetAsString(std::to_string(FCountCtb));
  f[5]->SetAsString(std::to_string(FCountGer));
  f[6]->SetAsString("41116");
  f[7]->SetAsString(ctb[7]->AsString());
  f[8]->SetAsString(ctb[8]->AsString());
  f[9]->SetAsFloat(std::round(FLctoGer->ValorLcto * 100));
  f[10]->SetAsString("");
  // History text and code stay blank on a sub-entry, as they are on the parent's line; the cost
  // centre below is what the sub-entry adds.
  f[11]->SetAsString("");
  f[12]->SetAsString("Vlr. referente");
  f[13]->SetAsString(TextoInteiro(FLctoGer->CodigoCentroCusto));
  f[14]->SetAsString("FP");
  f[15]->SetAsString(pl::FormatDateTime("MMYYYY", FDataLcto));
}

// ---- Quoral ----------------------------------------------------------------

TnMoxArquivoQuoral::TnMoxArquivoQuoral(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                       std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoQuoral::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Quoral";
  gerador->SetFileName("Quoral_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  // The bar separates the columns, so the generator needs it before any line is written.
  gerador->SetSeparator("|");
  FCountCtb = 0;
  FCountGer = 1;
}

// Builds the 14 columns from a table, in file order. The methods below use the positions in this
// table as indexes, so a new row in the middle shifts the ones after it.
void TnMoxArquivoQuoral::CriarFieldsLctoCtb(pl::TRecord* rec) {
  static const std::pair<const char*, int> campos[] = {
      {"NUMEROLOTE", 6},   {"DATA", 8},           {"NUMEROLCTO", 9},
      {"CONTADEBITO", 9},  {"CONTADEBITOESTRUT", 30}, {"CONTACREDITO", 9},
      {"CONTACREDITOESTRUT", 30}, {"VALOR", 13},  {"CODIGOHIST", 9},
      {"DESCRHIST", 1000}, {"CODIGOCENTROCUSTODEBITO", 9}, {"CENTROCUSTODEBITOESTRUT", 30},
      {"CODIGOCENTROCUSTOCREDITO", 9}, {"CENTROCUSTOCREDITOESTRUT", 30}};
  for (auto& [nome, largura] : campos) {
    // Wrapping the name in a string_view compares characters; comparing the two pointers directly
    // would compare addresses. The date branch passes its own width, so the 8 in the table is not
    // used for it.
    pl::TColuna* c = std::string_view(nome) == "DATA" ? rec->CreateFieldToDate(nome, "DDMMYYYY", 8, true)
                                                      : rec->CreateFieldToString(nome, largura, ' ');
    // Replaces the blank given at creation, and applies to the date column as well.
    c->SetFillChar('\0');
    // The history text is the one column not passed to Recusa.
    if (std::string_view(nome) != "DESCRHIST") Recusa(c);
  }
}

void TnMoxArquivoQuoral::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoQuoral::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  // Counting comes before the rule because sub-entry lines print this number even when the entry
  // has no line of its own. Counted after the return, they would carry the previous entry's
  // number. The price is that numbers in the file can have gaps.
  FCountCtb += 1;  // also for a skipped entry
  RegraLinhaUnicaLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  auto& f = rec->GetFields();
  f[0]->SetAsString("0");
  f[1]->SetAsDateTime(DataDaLinha());
  f[2]->SetAsString(std::to_string(FCountCtb));
  f[3]->SetAsString(TextoConta(ContaDebito));
  f[4]->SetAsString("");
  f[5]->SetAsString(TextoConta(ContaCredito));
  f[6]->SetAsString("");
  // Written as a whole number of hundredths without sign or decimal separator: -1234.5 becomes
  // 123450.
  f[7]->SetAsString(TextoInteiro(std::fabs(FLctoCtb->ValorLcto) * 100));
  f[8]->SetAsString("");
  f[9]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  // The four cost centre columns, 10 to 13, stay empty on an entry line.
  for (int i = 10; i < 14; ++i) f[i]->SetAsString("");
}

void TnMoxArquivoQuoral::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoGer(rec, skip);
  if (skip) return;
  auto& f = rec->GetFields();
  f[0]->SetAsString("0");
  f[1]->SetAsDateTime(DataDaLinha());
  // Same number as the parent entry, so several lines of the file can share it.
  f[2]->SetAsString(std::to_string(FCountCtb));
  f[3]->SetAsString(TextoConta(ContaDebito));
  f[4]->SetAsString("");
  f[5]->SetAsString(TextoConta(ContaCredito));
  f[6]->SetAsString("");
  f[7]->SetAsString(TextoInteiro(std::fabs(FLctoGer->ValorLcto) * 100));
  f[8]->SetAsString("");
  f[9]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  const std::string cc = TextoInteiro(FLctoGer->CodigoCentroCusto);
  // The cost centre goes to one side only: NaturLcto 1 puts it in the debit column and leaves the
  // credit column empty, any other value does the reverse.
  f[10]->SetAsString(NaturLcto == 1 ? cc : "");
  f[11]->SetAsString("");
  f[12]->SetAsString(NaturLcto != 1 ? cc : "");
  f[13]->SetAsString("");
}

// ---- QXN -------------------------------------------------------------------

TnMoxArquivoQXN::TnMoxArquivoQXN(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoQXN::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "QXN";
  gerador->SetFileName("QXN_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// The widths add up to 163 characters. Accounts, amount and cost centre are right-justified text,
// while the history is left-justified.
void TnMoxArquivoQXN::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToDate("DATA", "DDMMYYYY", 8, true);
  Recusa(rec->CreateFieldToString("CONTADEBITO", 20, ' ', pl::taRightJustify, true, false));
  Recusa(rec->CreateFieldToString("CONTACREDITO", 20, ' ', pl::taRightJustify, true, false));
  rec->CreateFieldToString("DESCRHIST", 90, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("VALOR", 16, ' ', pl::taRightJustify, true, false));
  Recusa(rec->CreateFieldToString("CENTROCUSTO", 9, ' ', pl::taRightJustify, true, false));
}

void TnMoxArquivoQXN::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoQXN::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoCtb(rec, skip);
  // The record is filled only if the rule neither skipped it nor switched off its writing; an
  // entry may be represented by its sub-entries alone.
  if (skip || !rec->Gravar()) return;
  auto& f = rec->GetFields();
  f[0]->SetAsDateTime(DataDaLinha());
  f[1]->SetAsString(TextoConta(ContaDebito));
  f[2]->SetAsString(TextoConta(ContaCredito));
  f[3]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  // The amount keeps two decimals in the text, unlike the Quoral layout, which writes hundredths:
  // -1234.5 is formatted from 1234.5 and padded with blanks on the left to 16.
  f[4]->SetAsString(pl::FormatFloat("#0.00", std::fabs(FLctoCtb->ValorLcto)));
  f[5]->SetAsString("");
}

void TnMoxArquivoQXN::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoGer(rec, skip);
  if (skip) return;
  auto& f = rec->GetFields();
  f[0]->SetAsDateTime(DataDaLinha());
  f[1]->SetAsString(TextoConta(ContaDebito));
  f[2]->SetAsString(TextoConta(ContaCredito));
  // History code and text come from the parent entry; only the amount and the cost centre belong
  // to the sub-entry.
  f[3]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  f[4]->SetAsString(pl::FormatFloat("#0.00", std::fabs(FLctoGer->ValorLcto)));
  f[5]->SetAsString(TextoInteiro(FLctoGer->CodigoCentroCusto));
}
