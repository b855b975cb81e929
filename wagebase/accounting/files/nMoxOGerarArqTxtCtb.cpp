/*
 * Drives the export of accounting entries to a file and gives the layout classes shared rules for
 * choosing lines. Inicializar creates an entry record with a nested management record and points
 * to the first entry; Executar then lets the file object call back the process and more-data
 * handlers. The process handlers leave accounts and values in members for the layouts to read, and
 * the more-data handlers move ixCtb and ixGer. FInc decides whether the next step repeats an entry
 * for its other side or advances, so a layout must flip it once per visit or not at all.
 */
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

// Rows are copied out before the commit, so the result does not depend on the cursor.
std::vector<std::pair<int, std::string>> LerHistoricoCtbDoBanco() {
  std::vector<std::pair<int, std::string>> linhas;
  pl::TTransacaoRO t;
  auto c = pl::ExecutarSQL("select CODIGOHISTCTB , DESCRHISTCTB from HISTORICOCTB order by codigohistctb");
  for (; !c->Eof(); c->Next())
    linhas.emplace_back(c->FieldByName("CODIGOHISTCTB")->AsInteger(), c->FieldByName("DESCRHISTCTB")->AsString());
  t.Commit();
  return linhas;
}

}  // namespace

// Rounds halves away from zero first: 2.5 gives "3", where %.0f alone would normally give "2".
std::string TextoInteiro(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.0f", std::round(v));
  return b;
}

// Zero stands for no account, so it becomes an empty text.
std::string TextoConta(double conta) { return conta == 0 ? std::string() : TextoInteiro(conta); }

TnGeneratorArqBase::TnGeneratorArqBase(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                       std::string path)
    : FDataLcto(dataLcto), FCodigoEmpresa(codigoEmpresa), FPath(std::move(path)), FCtb(ctb),
      FLeitorHistorico(LerHistoricoCtbDoBanco) {}

TnGeneratorArqBase::~TnGeneratorArqBase() = default;

// Must be called from the layout's own constructor: during the base constructor the virtual calls
// below would not reach the overrides.
void TnGeneratorArqBase::Inicializar() {
  FInc = 1;
  ixCtb = 0;
  ixGer = 0;
  ConfigurarGerador(FGeneratorFile);
  // The records must exist before their columns, as this call sets the two pointers used next.
  CriarRecords(nullptr);
  CriarFieldsLctoCtb(FRecordLctoCtb);
  CriarFieldsLctoGer(FRecordLctoGer);
  if (!FCtb || FCtb->Count() == 0) throw pl::Exception("Não há dados a gerar!");
  FLctoCtb = &FCtb->GetLctCtb(0);
  if (FLctoCtb->GetLctGerCount() > 0) FLctoGer = &FLctoCtb->GetLctGer(0);
}

void TnGeneratorArqBase::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  gerador = pl::FDefaulGeneratorClass();
  gerador->SetPath(FPath);
  gerador->SetFileName("LctoCtb_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  gerador->SetSeparator("");
}

void TnGeneratorArqBase::CriarRecords(pl::TRecord* pai) {
  auto& lista = pai ? pai->GetRecords() : FGeneratorFile->GetRecords();
  FRecordLctoCtb = lista.CreateRecord("CTB");
  FRecordLctoCtb->SetName("LctoCtb");
  // The handlers capture this and call virtual methods, so a layout only overrides them and need
  // not register again.
  FRecordLctoCtb->SetOnProcess(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoCtb(s, r, skip); });
  FRecordLctoCtb->SetOnMoreData(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataLctoCtb(s, r, more); });
  FRecordLctoGer = FRecordLctoCtb->GetRecords().CreateRecord("LctoGer");
  FRecordLctoGer->SetOnProcess(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoGer(s, r, skip); });
  FRecordLctoGer->SetOnMoreData(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataLctoGer(s, r, more); });
}

void TnGeneratorArqBase::Executar(TnFra* fraListaMsg) {
  FFraListaMsg = fraListaMsg;
  Executar();
}

pl::TColuna* TnGeneratorArqBase::Recusa(pl::TColuna* c) {
  c->SetRecusarExcesso(true);
  return c;
}

// Covers fixed-width text only; with a separator or another output kind the dates stay as
// configured. The lambda calls itself to reach nested records, including those added in
// AntesExecutar, which runs earlier.
void TnGeneratorArqBase::AjustarDatasLinhaFixa() {
  if (!FGeneratorFile->GetSeparator().empty() || FGeneratorFile->OutputKindEfetivo() != pl::okTexto) return;
  std::function<void(pl::TRecords&)> ajustar = [&](pl::TRecords& recs) {
    for (const auto& r : recs) {
      for (const auto& c : r->GetFields())
        if (c->GetTipo() == pl::TTipoColuna::Data) c->SetDataNaLargura(true);
      ajustar(r->GetRecords());
    }
  };
  ajustar(FGeneratorFile->GetRecords());
}

// DepoisExecutar runs once whether the run succeeds or fails, and the original exception goes on
// to the caller. A value too wide for its column is reported with the layout, the entry key and
// the accounts as stored, before any exchange.
void TnGeneratorArqBase::Executar() {
  try {
    AntesExecutar();
    AjustarDatasLinhaFixa();
    try {
      FGeneratorFile->Execute();
    } catch (const pl::ECampoNaoCabe& e) {
      std::string msg = "Leiaute " + FNomeLeiaute + ": " + e.what();
      if (FLctoCtb)
        msg += ", no lançamento '" + FLctoCtb->Chave + "' (conta débito " + std::to_string(FLctoCtb->ContaDebito) +
               ", conta crédito " + std::to_string(FLctoCtb->ContaCredito) + ")";
      throw pl::Exception(msg + ".");
    }
  } catch (...) {
    DepoisExecutar();
    throw;
  }
  DepoisExecutar();
}

bool TnGeneratorArqBase::Cancelado() const { return FLctoCtb && FLctoCtb->Chave == "Continua"; }

// A negative value exchanges the accounts and is then used without sign: -100 with debit 10 and
// credit 20 becomes debit 20 and credit 10, both for 100. A side without an account gets value 0.
void TnGeneratorArqBase::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord*, bool& skip) {
  skip = !FCtb || FCtb->Count() == 0 || Cancelado();
  ContaDebito = 0;
  ContaCredito = 0;
  if (skip) return;
  const double valor = FLctoCtb->ValorLcto;
  if (valor >= 0) {
    ContaDebito = static_cast<double>(FLctoCtb->ContaDebito);
    ContaCredito = static_cast<double>(FLctoCtb->ContaCredito);
  } else {
    ContaDebito = static_cast<double>(FLctoCtb->ContaCredito);
    ContaCredito = static_cast<double>(FLctoCtb->ContaDebito);
  }
  ValorLctoDeb = ContaDebito == 0 ? 0 : std::fabs(valor);
  ValorLctoCre = ContaCredito == 0 ? 0 : std::fabs(valor);
}

// Uses the accounts left by the entry handler, so that one must run first. A nature of 1 is debit
// and -1 credit, and a negative value reverses it: 1 with -50 fills only the credit side, with 50.
void TnGeneratorArqBase::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord*, bool& skip) {
  skip = !TemLctoGer() || Cancelado();
  if (skip) return;
  NaturLcto = FLctoGer->NaturLcto;
  if (FLctoGer->ValorLcto < 0) NaturLcto = -NaturLcto;
  ContaDebitoGer = NaturLcto == 1 ? ContaDebito : 0;
  ContaCreditoGer = NaturLcto == -1 ? ContaCredito : 0;
  ValorLctoDeb = ContaDebitoGer == 0 ? 0 : std::fabs(FLctoGer->ValorLcto);
  ValorLctoCre = ContaCreditoGer == 0 ? 0 : std::fabs(FLctoGer->ValorLcto);
}

// When FInc is 0 the same entry comes round again, and resetting ixGer replays its management
// lines for the other side. FLctoGer keeps its old value if the entry has none, so check
// TemLctoGer before using it.
void TnGeneratorArqBase::MoreDataLctoCtb(pl::TFilerFile*, pl::TRecord*, bool& moreData) {
  ixCtb += FInc;
  moreData = ixCtb < FCtb->Count();
  if (!moreData) return;
  ixGer = 0;
  FLctoCtb = &FCtb->GetLctCtb(ixCtb);
  if (FLctoCtb->GetLctGerCount() > 0) FLctoGer = &FLctoCtb->GetLctGer(0);
}

void TnGeneratorArqBase::MoreDataLctoGer(pl::TFilerFile*, pl::TRecord*, bool& moreData) {
  ixGer += 1;
  moreData = ixGer < FLctoCtb->GetLctGerCount();
  if (moreData) FLctoGer = &FLctoCtb->GetLctGer(ixGer);
}

// Inicializar leaves FInc at 1, so the first visit to an entry sets 0 (repeat) and the second sets
// 1 (advance).
void TnGeneratorArqBase::ControlaPartidaDobradaEmDoisRegistros() { FInc = FInc == 1 ? 0 : 1; }

bool TnGeneratorArqBase::ContaASerGeradaExiste() const {
  return (GetContaAtual() == tcDebito && ContaDebito != 0) || (GetContaAtual() == tcCredito && ContaCredito != 0);
}

bool TnGeneratorArqBase::TemLctoGer() const { return FLctoCtb && FLctoCtb->GetLctGerCount() > 0; }

bool TnGeneratorArqBase::TemLctoGer(TnTipoContaCtb tipo) const {
  if (!FLctoCtb) return false;
  for (int j = 0; j < FLctoCtb->GetLctGerCount(); ++j)
    if (FLctoCtb->GetLctGer(j).TipoConta == tipo) return true;
  return false;
}

// For layouts with debit and credit on one line: the entry writes itself only when it has no
// management lines to do so.
void TnGeneratorArqBase::RegraLinhaUnicaLctoCtb(pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(nullptr, rec, skip);
  rec->SetGravar(!TemLctoGer());
}

void TnGeneratorArqBase::RegraLinhaUnicaLctoGer(pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(nullptr, rec, skip);
  skip = !TemLctoGer();
}

void TnGeneratorArqBase::RegraLadoLctoCtb(pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(nullptr, rec, skip);
  ControlaPartidaDobradaEmDoisRegistros();
  // Only this side's management lines matter: an entry split on the debit side alone still writes
  // its credit line here.
  rec->SetGravar(!TemLctoGer(GetContaAtual()) && ContaASerGeradaExiste());
}

void TnGeneratorArqBase::RegraLadoLctoGer(pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(nullptr, rec, skip);
  // Each management line is offered during both visits to the entry; comparing TipoConta lets it
  // through only for its own side.
  skip = !(TemLctoGer(GetContaAtual()) && ContaASerGeradaExiste() && FLctoGer &&
           FLctoGer->TipoConta == GetContaAtual());
}

// Reads the table on first use and keeps it for the life of the object. The member is set only
// after loading, so a failed read is tried again next time. For a repeated code the first
// description wins, and an unknown code gives an empty text.
std::string TnGeneratorArqBase::PegarDescrHistoricoCtb(int codigoHist) {
  if (!FCurHistoricoCtb) {
    auto m = std::make_unique<std::map<int, std::string>>();
    for (auto& [codigo, descr] : FLeitorHistorico()) m->emplace(codigo, std::move(descr));
    FCurHistoricoCtb = std::move(m);
  }
  auto it = FCurHistoricoCtb->find(codigoHist);
  return it == FCurHistoricoCtb->end() ? std::string() : it->second;
}

std::string TnGeneratorArqBase::PegarHistoricoCtb(int codigoHist) {
  return pl::StringReplace(PegarDescrHistoricoCtb(codigoHist), "[DICTEXTO]", "", pl::rfReplaceAll | pl::rfIgnoreCase);
}

// Line breaks would split the record in the file, so "um\r\ndois" becomes "UM||DOIS".
std::string TnGeneratorArqBase::PegarHistoricoCtbCompl() const {
  if (!FLctoCtb) return {};
  std::string s = pl::LimparAcentuacao(FLctoCtb->ComplHist);
  s = pl::StringReplace(s, "\r\n", "||");
  return pl::UpperCase(s);
}
