/*
 * Writes two fixed-width accounting layouts in which a line holds one side, debit or credit, of a
 * payroll entry or of one of its sub-entries. The constructors check the document text and call
 * Inicializar; the field creators then fix the positions that PreencherLinha later fills by index.
 * In a pass, the base's rule runs first and may skip it, after which the side and account are
 * chosen and the line is filled. Linx also loads a holiday table number and an account relation in
 * AntesExecutar, which add due-date, party and tax data to the line.
 */
#include "wagebase/accounting/files/nMoxArquivosLinx.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "wagebase/shared-rules/DiaUtil.h"

namespace {

// The document text checked before anything is built.
std::string ValidarDocto(std::string docto, std::size_t limite, const char* oQue) {
  const std::string t = pl::Trim(docto);
  // The limit is inclusive: with a limit of 4, four characters pass and five are refused.
  if (pl::Length(t) > static_cast<int>(limite))
    throw pl::Exception(std::string("Código da ") + oQue + " informado no campo Documento não pode ter mais que " +
                        std::to_string(limite) + " dígitos.");
  // Text made only of spaces is empty after the trim, so it is refused like a missing code.
  if (t.empty()) throw pl::Exception(std::string("Código da ") + oQue + " não informado no campo Documento");
  return docto;
}

int LerTabelaFeriadoDoBanco(int codigoEmpresa) {
  pl::TTransacaoRO t;
  const pl::Variant v = pl::ExecutarSQLValor(
      "SELECT CODIGOTABFERESCALA FROM CFGESTABMOX WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
      pl::VarArrayOf({codigoEmpresa}));
  t.Commit();
  // A clear value is taken as no row for branch 1; AntesExecutar catches the failure and gives the
  // user another message.
  if (v.IsClear()) throw pl::Exception("sem linha");
  // A value that can't be read as an integer becomes holiday table 0 instead of an error.
  return pl::VarToIntDef(v, 0);
}

std::vector<TRelacLinx> LerRelacaoDoBanco() {
  std::vector<TRelacLinx> r;
  pl::TTransacaoRO t;
  // Reads the relation of every company; the company is part of the key built in AntesExecutar, so
  // no filter is needed here.
  auto c = pl::ExecutarSQL("SELECT * FROM RELACMOXTESSALY");
  for (; !c->Eof(); c->Next()) {
    TRelacLinx l;
    l.CodigoEmpresa = c->FieldByName("CODIGOEMPRESA")->AsInteger();
    l.ContaCtb = c->FieldByName("CONTACTB")->AsLargeInt();
    l.Terceiro = c->FieldByName("TERCEIRO")->AsString();
    l.DataVencim = c->FieldByName("DATAVENCIM")->AsInteger();
    l.TipoDocum = c->FieldByName("TIPODOCUM")->AsString();
    l.CodigoArrec = c->FieldByName("CODIGOARREC")->AsString();
    l.CodigoImp = c->FieldByName("CODIGOIMP")->AsString();
    r.push_back(std::move(l));
  }
  t.Commit();
  return r;
}

}  // namespace

// ---- Linx ------------------------------------------------------------------

TnMoxArquivoLinx::TnMoxArquivoLinx(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                                   std::string numeroDocto)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)),
      FNumeroDocto(ValidarDocto(std::move(numeroDocto), 4, "Empresa")),
      FLeitorFeriado(LerTabelaFeriadoDoBanco),
      FLeitorRelacao(LerRelacaoDoBanco) {
  // Called in this constructor's body, so virtual calls made from it reach this class's overrides,
  // and FNumeroDocto is already set for the file name.
  Inicializar();
}

// Takes effect at the next AntesExecutar, so it has to be called before the run. Both readers are
// replaced together, and an empty function would throw when called.
void TnMoxArquivoLinx::SetLeitores(TLeitorTabelaFeriado feriado, TLeitorRelacao relacao) {
  FLeitorFeriado = std::move(feriado);
  FLeitorRelacao = std::move(relacao);
}

void TnMoxArquivoLinx::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Linx";
  // Document 0012 with an entry date in March gives a name that starts with Linx_0012_03_.
  gerador->SetFileName("Linx_" + FNumeroDocto + "_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// The creation order is the contract with PreencherLinha and FindConfigLinx, which use bare
// indexes: TERCEIRO is 8, and DATAVENCTO to CODIMPOSTO are 15 to 19. Inserting or moving a field
// means renumbering both methods.
void TnMoxArquivoLinx::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto texto = [rec](const char* nome, int largura, char fill, pl::TAlignment al) {
    return rec->CreateFieldToString(nome, largura, fill, al, true, false);
  };
  Recusa(texto("CODIGOEMPRESA", 4, ' ', pl::taLeftJustify));
  Recusa(texto("CODIGOFILIAL", 6, '0', pl::taRightJustify));
  Recusa(texto("TIPOMOTIVO", 1, '\0', pl::taLeftJustify));
  Recusa(texto("LOTE", 15, ' ', pl::taLeftJustify));
  rec->CreateFieldToDate("DATALCTO", "DDMMYYYY", 8, true);
  Recusa(texto("CONTA", 20, ' ', pl::taLeftJustify));
  Recusa(texto("RFILIAL", 15, ' ', pl::taLeftJustify));
  Recusa(texto("RCCUSTO", 15, ' ', pl::taLeftJustify));
  Recusa(texto("TERCEIRO", 6, ' ', pl::taRightJustify));
  Recusa(texto("VALOR", 18, '0', pl::taRightJustify));
  Recusa(texto("DEBCRED", 1, '\0', pl::taLeftJustify));
  Recusa(texto("TIPOLANCT", 3, ' ', pl::taLeftJustify));
  texto("HISTORICO", 250, ' ', pl::taLeftJustify);
  Recusa(texto("GRUPO", 4, '0', pl::taRightJustify));
  Recusa(texto("CODIGOHIST", 4, ' ', pl::taLeftJustify));
  Recusa(texto("DATAVENCTO", 8, '\0', pl::taLeftJustify));
  Recusa(texto("TIPODCTO", 4, ' ', pl::taLeftJustify));
  Recusa(texto("CODARREC", 10, ' ', pl::taLeftJustify));
  Recusa(texto("SACADO", 6, ' ', pl::taLeftJustify));
  Recusa(texto("CODIMPOSTO", 2, ' ', pl::taLeftJustify));
}

// Sub-entries need the same fields in the same order, because PreencherLinha fills both kinds of
// record.
void TnMoxArquivoLinx::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoLinx::AntesExecutar() {
  TnGeneratorArqBase::AntesExecutar();
  try {
    FTabelaFeriado = FLeitorFeriado(FCodigoEmpresa);
  } catch (const std::exception&) {
    // Whatever std::exception the reader throws, the user sees this text and the run stops before
    // the relation is loaded.
    throw pl::Exception("Filial 1 não encontrada.");
  }
  auto m = std::make_unique<std::map<std::pair<int, std::int64_t>, TRelacLinx>>();
  // emplace keeps the first row when a company and account appear twice, so later duplicates have
  // no effect.
  for (auto& l : FLeitorRelacao()) m->emplace(std::make_pair(l.CodigoEmpresa, l.ContaCtb), l);
  // The member is replaced after the map is complete, so a reader that throws halfway leaves the
  // earlier value in place.
  FCurCfgTessaly = std::move(m);
}

void TnMoxArquivoLinx::DepoisExecutar() {
  // The relation lives for one run; after this, FindConfigLinx treats an account as having no
  // relation.
  FCurCfgTessaly.reset();
  TnGeneratorArqBase::DepoisExecutar();
}

// Turns the rule number of a relation row into a due date. Rule 1 is the last day of the entry's
// month, and rules 2 to 7 start from day 5, 7 or 10 of the next month. An entry in December with
// rule 4 starts from 7 January of the following year. Any other number gives the entry date
// itself.
pl::TDateTime TnMoxArquivoLinx::CalcularDataVmto(int tipo) const {
  int ano, mes, dia;
  pl::DecodeDate(pl::IncMonth(FDataLcto, 1), ano, mes, dia);
  // The pairs 2 and 3, 4 and 5, 6 and 7 share a day and differ in the flag passed to PegarDiaUtil.
  // Days 5, 7 and 10 exist in every month, so EncodeDate gets a valid date.
  auto util = [&](int d, bool flag) { return PegarDiaUtil(pl::EncodeDate(ano, mes, d), FTabelaFeriado, flag, 1); };
  switch (tipo) {
    // EndOfTheMonth carries a time of day at the very end of the day; floor keeps the date alone.
    case 1: return std::floor(pl::EndOfTheMonth(FDataLcto));
    case 2: return util(5, false);
    case 3: return util(5, true);
    case 4: return util(7, false);
    case 5: return util(7, true);
    case 6: return util(10, false);
    case 7: return util(10, true);
    default: return FDataLcto;
  }
}

// Looks up the account in the relation and shapes the end of the line to match. It returns true
// when a row was found, which PreencherLinha uses to choose the entry type.
bool TnMoxArquivoLinx::FindConfigLinx(double conta, pl::TRecord* rec) {
  auto& f = rec->GetFields();
  const TRelacLinx* r = nullptr;
  if (FCurCfgTessaly) {
    // Accounts come as double, so they are rounded to the integer type of the map key before the
    // search.
    auto it = FCurCfgTessaly->find({FCodigoEmpresa, static_cast<std::int64_t>(std::llround(conta))});
    if (it != FCurCfgTessaly->end()) r = &it->second;
  }
  static const int larguras[] = {8, 4, 10, 6, 2};
  for (int i = 0; i < 5; ++i) {
    // Widths are set on every call because the record is reused: a line without relation sets them
    // to 0, dropping 30 positions (8+4+10+6+2), and the next line with one must get them back.
    f[15 + i]->SetWidth(r ? larguras[i] : 0);
    f[15 + i]->Clear();
  }
  if (!r) {
    // The fill changes with the case: without a relation the party field is blank, and with one a
    // short code is padded with zeros, so 123 becomes 000123.
    f[8]->SetFillChar(' ');
    f[8]->SetAsString("");
    return false;
  }
  f[8]->SetFillChar('0');
  f[8]->SetAsString(r->Terceiro);
  // DataVencim is a rule number, not a date, and must go through CalcularDataVmto.
  f[15]->SetAsString(pl::FormatDateTime("DDMMYYYY", CalcularDataVmto(r->DataVencim)));
  f[16]->SetAsString(r->TipoDocum);
  f[17]->SetAsString(r->CodigoArrec);
  f[18]->SetAsString("");
  f[19]->SetAsString(r->CodigoImp);
  return true;
}

void TnMoxArquivoLinx::PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor,
                                      const std::string& rccusto) {
  auto& f = rec->GetFields();
  // Has to come before the type is chosen, and it also fills fields 8 and 15 to 19, which are not
  // touched below.
  const bool achou = FindConfigLinx(conta, rec);
  // An account with a relation gets ITP on either side; without one, a debit gets LMD and a credit
  // LMC.
  const std::string tipo = achou ? "ITP" : (debito ? "LMD" : "LMC");
  f[0]->SetAsString(FNumeroDocto);
  // Branch and history come from FLctoCtb for sub-entries too; just the amount and the cost centre
  // are taken from the sub-entry.
  f[1]->SetAsString(std::to_string(FLctoCtb->CodigoEstab));
  f[2]->SetAsString("1");
  f[3]->SetAsString("Folha " + pl::FormatDateTime("mm/yyyy", FDataLcto));
  f[4]->SetAsDateTime(FDataLcto);
  f[5]->SetAsString(TextoInteiro(conta));
  f[6]->SetAsString(std::to_string(FLctoCtb->CodigoEstab));
  f[7]->SetAsString(rccusto);
  // The sign is dropped because DEBCRED tells the side: -1234.5 on a credit line is written as
  // 1234.50 in absolute value with C.
  f[9]->SetAsString(pl::FormatFloat("#0.00", std::fabs(valor)));
  f[10]->SetAsString(debito ? "D" : "C");
  f[11]->SetAsString(tipo);
  f[12]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  f[13]->SetAsString("1");
  f[14]->SetAsString(tipo);
}

// The account of a line is the generator's (exchanged for a negative value),
// so the side written and the account agree.
void TnMoxArquivoLinx::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  // The rule runs first because it receives both the record and skip, and the next line tests the
  // two; filling before it would use accounts not yet settled for this pass.
  RegraLadoLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoCtb->ValorLcto, "999");
}

void TnMoxArquivoLinx::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  // Here the side comes from the nature of the sub-entry, where 1 is debit and any other value is
  // credit.
  const bool debito = NaturLcto == 1;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoGer->ValorLcto,
                 TextoInteiro(FLctoGer->CodigoCentroCusto));
}

// ---- Linx2 -----------------------------------------------------------------

TnMoxArquivoLinx2::TnMoxArquivoLinx2(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                     std::string path, std::string numeroDocto)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)),
      FNumeroDocto(ValidarDocto(std::move(numeroDocto), 3, "Filial")) {
  Inicializar();
}

void TnMoxArquivoLinx2::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Linx2";
  // The prefix Linx2_ keeps this name apart from a Linx export with the same document and month.
  gerador->SetFileName("Linx2_" + FNumeroDocto + "_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

void TnMoxArquivoLinx2::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto num = [rec](const char* nome, int largura) { rec->CreateFieldToNumeric(nome, largura, 0, true, ""); };
  num("FILIAL", 3);
  num("CONTA_CTB", 14);
  num("CNPJ_CPF", 14);
  // PreencherLinha never assigns this field or TIPO_PESSOA_CP, so the fill character 9 supplies
  // their single position.
  rec->CreateFieldToString("TIPO_PESSOA", 1, '9', pl::taLeftJustify, true, false);
  num("CCCUSTO", 10);
  num("CONTA_CTB_CP", 14);
  num("CNPJ_CPF_CP", 14);
  rec->CreateFieldToString("TIPO_PESSOA_CP", 1, '9', pl::taLeftJustify, true, false);
  num("CCCUSTO_CP", 10);
  rec->CreateFieldToDate("DATA_LCTO", "DD/MM/YYYY", 8, true);
  Recusa(rec->CreateFieldToString("DEB_CRED", 1, '\0', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("HISTORICO", 40, ' ', pl::taLeftJustify, true, false);
  num("VALOR", 13);
  num("NRO_DCTO_REF", 9);
  num("SEQ_DCTO_REF", 4);
  Recusa(rec->CreateFieldToString("TIP_DCTO_REF", 3, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToDate("DATA_DCTO_REF", "DD/MM/YYYY", 8, true);
}

void TnMoxArquivoLinx2::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

// Fills one side by index. The fields ending in _CP, meant for a second account, are left
// unassigned, as are CNPJ_CPF and the reference number and sequence.
void TnMoxArquivoLinx2::PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, double cc) {
  auto& f = rec->GetFields();
  f[0]->SetAsString(FNumeroDocto);
  f[1]->SetAsFloat(conta);
  f[4]->SetAsFloat(cc);
  f[9]->SetAsDateTime(FDataLcto);
  f[10]->SetAsString(debito ? "D" : "C");
  f[11]->SetAsString(PegarHistoricoCtbCompl());
  // The field has no decimals, so the amount goes in cents: -1234.5 becomes 123450, and D or C
  // carries the side.
  f[12]->SetAsFloat(std::fabs(valor) * 100);
  f[15]->SetAsString("FP");
  f[16]->SetAsDateTime(FDataLcto);
}

void TnMoxArquivoLinx2::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  // A plain entry has no cost centre, so 0 is passed; the sub-entry version passes its own.
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoCtb->ValorLcto, 0);
}

void TnMoxArquivoLinx2::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  const bool debito = NaturLcto == 1;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoGer->ValorLcto, FLctoGer->CodigoCentroCusto);
}
