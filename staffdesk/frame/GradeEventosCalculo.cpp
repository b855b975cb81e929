/*
 * Turns calculated payroll events into grid rows and footer totals, and keeps the list of
 * contracts of a period. TnLinhaEventoCalculo::Ler copies a dataset record into a plain row, which
 * AdicionarLinhaGrade writes to a grid prepared by CriarCamposGradeEventos and Acumular adds to
 * the totals. The totals start from Zerar and leave as text, as numbers or as a JSON document. The
 * contract list is independent of both: Buscar must load it first, and lookups by contract alone
 * go through a clone so that the visible cursor stays where it is.
 */
#include "staffdesk/frame/GradeEventosCalculo.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace staffdesk {

namespace {

// An absent column and a null value both read as zero here, and as zero or empty text in the two
// readers below, so datasets with fewer columns can feed the same row type.
double Numero(const TnClientDataSet& c, std::string_view campo) {
  TField* f = c.FindField(campo);
  return !f || f->IsNull() ? 0 : f->AsFloat();
}
int Inteiro(const TnClientDataSet& c, std::string_view campo) {
  TField* f = c.FindField(campo);
  return !f || f->IsNull() ? 0 : f->AsInteger();
}
std::string Texto(const TnClientDataSet& c, std::string_view campo) {
  TField* f = c.FindField(campo);
  return !f || f->IsNull() ? std::string() : f->AsString();
}

bool Uma(std::string_view e, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), e) != lista.end();
}

// NomeMembro indexes this array with the enum value, so the names must stay in the order of
// TnMembroTotal.
constexpr std::string_view kNomes[kMembrosTotais] = {
    "Proventos",   "Descontos",   "Liquido",     "BaseInssNor", "BaseInssNor2",  "BaseInssDec", "BaseFgtsNor", "BaseFgtsDec",
    "BaseIrrfNor", "BaseIrrfFer", "BaseIrrfDec", "BaseIrrfLucro", "DependIR",    "DependIRVlr", "SalBase"};

// BaseInssNor2 has no entry of its own because Texto already adds it to the BaseInssNor amount.
constexpr TnCampoRodape kRodapeCompleto[] = {
    {"Proventos", TnMembroTotal::Proventos},       {"Descontos", TnMembroTotal::Descontos},
    {"Líquido", TnMembroTotal::Liquido},           {"Salário Base", TnMembroTotal::SalBase},
    {"BaseIRRFNorm", TnMembroTotal::BaseIrrfNor},  {"BaseIRRF13", TnMembroTotal::BaseIrrfDec},
    {"BaseIRRFFerias", TnMembroTotal::BaseIrrfFer}, {"BaseIRRFLucro", TnMembroTotal::BaseIrrfLucro},
    {"DependIR", TnMembroTotal::DependIR},         {"BaseINSSNorm", TnMembroTotal::BaseInssNor},
    {"BaseINSS13", TnMembroTotal::BaseInssDec},    {"DependIRVlr", TnMembroTotal::DependIRVlr},
    {"BaseFGTSNorm", TnMembroTotal::BaseFgtsNor},  {"BaseFGTS13", TnMembroTotal::BaseFgtsDec},
};
// Leaves out the four IRRF bases and both dependant totals, the members that Acumular does not
// fill when comIrrf is false.
constexpr TnCampoRodape kRodapeSemIrrf[] = {
    {"Proventos", TnMembroTotal::Proventos},      {"Descontos", TnMembroTotal::Descontos},
    {"Líquido", TnMembroTotal::Liquido},          {"Salário Base", TnMembroTotal::SalBase},
    {"BaseINSSNorm", TnMembroTotal::BaseInssNor}, {"BaseINSS13", TnMembroTotal::BaseInssDec},
    {"BaseFGTSNorm", TnMembroTotal::BaseFgtsNor}, {"BaseFGTS13", TnMembroTotal::BaseFgtsDec},
};

}  // namespace

TnLinhaEventoCalculo TnLinhaEventoCalculo::Ler(const TnClientDataSet& c) {
  TnLinhaEventoCalculo l;
  l.CodigoFuncContr = Inteiro(c, "ceCodigoFuncContr");
  l.CodigoEvento = Inteiro(c, "ceCodigoEvento");
  // The period may come under either name. TemPeriodo records that the column exists, which
  // separates a null period from a dataset without one; CodigoPerCalculo is 0 in both cases.
  TField* p = c.FindField("CodigoPerCalculo");
  if (!p) p = c.FindField("ceCodigoPerCalculo");
  l.TemPeriodo = p != nullptr;
  l.CodigoPerCalculo = p && !p->IsNull() ? p->AsInteger() : 0;
  l.Base = Numero(c, "ceBaseEvento");
  l.Refer = Numero(c, "ceReferEvento");
  l.Valor = Numero(c, "ceValorEvento");
  l.Descr = Texto(c, "DescrEvento");
  if (TField* aula = c.FindField("taTipoAula"); aula && !aula->IsNull()) l.Descr += " - " + aula->AsString();
  l.CodigoEstrut = Texto(c, "CodigoEstrut");
  l.TipoEvento = Inteiro(c, "TipoEvento");
  l.CodigoProced = Inteiro(c, "CodigoProced");
  l.ReferEvento = Inteiro(c, "ReferEvento");
  return l;
}

// --- grid rows --------------------------------------------------------------------------

bool EstruturaListadaSemValor(std::string_view e) { return Uma(e, {"07.01.01", "07.01.02", "07.02.01", "07.02.02"}); }

// Codes from 5000 up stay out of the grid, among them the 5002 and 5020 to 5023 rows that Acumular
// reads as totals. Below that, a zero value enters only for the four listed structures: event 100
// with value 0 is shown under 07.01.01 but not under 01.01.01.
bool EntraNaGrade(double valor, std::string_view estrutura, int codigoEvento) {
  return (valor > 0 || EstruturaListadaSemValor(estrutura)) && codigoEvento < 5000;
}

bool EstruturaListadaNoRascunho(std::string_view e) {
  const std::string_view oito = e.substr(0, 8), cinco = e.substr(0, 5);
  if (oito == "01.01.16" || oito == "01.01.14") return false;
  return !Uma(cinco, {"01.02", "98.03", "97.02", "97.05", "97.06", "97.07", "97.09", "98.06", "98.07", "97.08"});
}

void CriarCamposGradeEventos(TnClientDataSet& g, bool mensal) {
  // Old definitions are dropped first, so the same dataset can be rebuilt with the other layout.
  g.Close();
  g.FieldDefs().Clear();
  g.AddField("CodigoEvento", ftInteger);
  g.AddField("DescrEvento", ftString, 50);
  g.AddField("Tipo", ftString, 15);
  if (mensal) {
    g.AddField("BaseOriginal", ftString, 30);
    g.AddField("ReferenciaOriginal", ftString, 20);
    g.AddField("ProventoOriginal", ftFloat);
    g.AddField("DescontoOriginal", ftFloat);
  }
  g.AddField("Base", ftString, 30);
  g.AddField("Referencia", ftString, 20);
  g.AddField("Proventos", ftFloat);
  g.AddField("Descontos", ftFloat);
  g.CreateDataSet();
  struct Rotulo {
    const char* campo;
    const char* rotulo;
  };
  static constexpr Rotulo kEfetivo[] = {{"CodigoEvento", "Evento"}, {"DescrEvento", "Descrição"}, {"Tipo", "Tipo"},
                                        {"Base", "Base"},           {"Referencia", "Referência"},   {"Proventos", "Proventos"},
                                        {"Descontos", "Descontos"}};
  static constexpr Rotulo kMensal[] = {
      {"CodigoEvento", "Evento"},        {"DescrEvento", "Descrição"},
      {"Tipo", "Tipo"},                  {"BaseOriginal", "Base Mensal"},
      {"ReferenciaOriginal", "Referência Mensal"}, {"ProventoOriginal", "Provento Mensal"},
      {"DescontoOriginal", "Desconto Mensal"},     {"Base", "Base Compl."},
      {"Referencia", "Referência Compl."}, {"Proventos", "Proventos Compl."},
      {"Descontos", "Descontos Compl."}};
  // Labels come after CreateDataSet because they are set on the fields, not on the definitions.
  // The two tables differ in length, hence the spans; the monthly one names columns that exist
  // only when mensal is true, so both choices must agree.
  for (const Rotulo& r : mensal ? std::span<const Rotulo>(kMensal) : std::span<const Rotulo>(kEfetivo))
    g.FieldByName(r.campo)->DisplayLabel = r.rotulo;
}

// Expects the columns of CriarCamposGradeEventos. A zero base or reference leaves its cell unset
// instead of showing a formatted zero. No Post is called here, so completing the record is up to
// the caller.
void AdicionarLinhaGrade(TnClientDataSet& g, const TnLinhaEventoCalculo& l, TmoxOMascEvento& mascara,
                         int tipoQuebraCaixa, std::string_view horaCent, bool arredonda) {
  g.Append();
  g.FieldByName("CodigoEvento")->SetAsInteger(l.CodigoEvento);
  g.FieldByName("Tipo")->SetAsString(GetValueTipo(l.TipoEvento));
  g.FieldByName("DescrEvento")->SetAsString(l.Descr);
  if (l.Base != 0)
    g.FieldByName("Base")->SetAsString(
        GetBaseEvent(l.CodigoProced, tipoQuebraCaixa, l.Base, l.CodigoEstrut, l.ReferEvento, "1", horaCent, arredonda));
  if (l.Refer != 0)
    g.FieldByName("Referencia")->SetAsString(mascara.GetReferEventEx(l.CodigoFuncContr, l.CodigoEvento, l.Refer, true));
  GravarValorPorTipo(g, l.TipoEvento, l.Valor, "Proventos", "Descontos");
}

// Types 1, 2, 4 and 5 go to the earnings column, 3 and 6 to the deductions one. The opposite
// column is cleared, so rewriting a row under another type leaves no old amount behind; an
// unlisted type touches neither. The column names are parameters, so the rule also fits the
// monthly pair.
void GravarValorPorTipo(TnClientDataSet& g, int tipo, double valor, std::string_view prov, std::string_view desc) {
  switch (tipo) {
    case 1: case 2: case 4: case 5:
      g.FieldByName(prov)->SetAsFloat(valor);
      g.FieldByName(desc)->Clear();
      break;
    case 3: case 6:
      g.FieldByName(desc)->SetAsFloat(valor);
      g.FieldByName(prov)->Clear();
      break;
    default:
      break;
  }
}

// --- totals -------------------------------------------------------------------------------

std::string_view NomeMembro(TnMembroTotal m) { return kNomes[static_cast<int>(m)]; }

// A name that was not added gives Null, which a caller can tell apart from a total of 0.
Variant TnDocumentoTotais::Valor(std::string_view nome) const {
  for (const auto& [n, v] : membros_)
    if (SameText(n, nome)) return v;
  return Variant::Null();
}

std::string TnDocumentoTotais::Json() const {
  std::string s = "{";
  for (const auto& [n, v] : membros_) {
    // Only the opening brace has length 1, so the comma is skipped before the first member and
    // written before each later one.
    if (s.size() > 1) s += ",";
    s += "\"" + n + "\":";
    if (v.IsString()) {
      s += "\"";
      for (char c : v.AsString()) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
      }
      s += "\"";
    } else {
      // The member name is already written, so this buffer may reuse its name. Fifteen significant
      // digits with sign and exponent fit in 32 characters, and a null value is written as 0.
      char n[32];
      std::snprintf(n, sizeof n, "%.15g", v.IsClear() ? 0.0 : v.AsFloat());
      s += n;
    }
  }
  return s + "}";
}

// Needed before each new set of rows, since Acumular adds to some totals and keeps the largest of
// others; old values would leak into both kinds.
void TnTotaisEventosCalculo::Zerar() {
  std::fill(std::begin(valores_), std::end(valores_), 0.0);
  possuiPLR_ = false;
}

// Each row passes two independent tests, first by event code and then by structure, so one row can
// feed a total in both. Some members are summed, some keep the largest value and some take the
// last one assigned.
void TnTotaisEventosCalculo::Acumular(const TnLinhaEventoCalculo& l, int tipoSalario, bool comIrrf) {
  auto v = [this](TnMembroTotal m) -> double& { return valores_[static_cast<int>(m)]; };
  using M = TnMembroTotal;
  // Keeps the largest base instead of a sum: rows of 1000, 1200 and 1100 leave 1200. Starting from
  // zero, a negative base is never kept.
  auto maior = [&](M m, double b) {
    if (b > v(m)) v(m) = b;
  };
  switch (l.CodigoEvento) {
    // Salary types 3, 4 and 5 take the salary from the base of the row, the others from its value.
    case 5002: v(M::SalBase) = tipoSalario == 3 || tipoSalario == 4 || tipoSalario == 5 ? l.Base : l.Valor; break;
    case 5020:
      v(M::Liquido) = l.Valor;
      if (comIrrf) {
        // The base of this event holds the number of dependants. With 2 dependants and a deduction
        // of 100 each, DependIRVlr becomes 200; when no callback is set it keeps its earlier
        // value.
        v(M::DependIR) = l.Base;
        if (DeducaoPorDependente) v(M::DependIRVlr) = v(M::DependIR) * DeducaoPorDependente();
      }
      break;
    // Two events make up the earnings, so they are added: 100 and 50 give 150. Net pay and
    // deductions each come from a single event and are assigned.
    case 5021: case 5022: v(M::Proventos) += l.Valor; break;
    case 5023: v(M::Descontos) = l.Valor; break;
    default: break;
  }
  const std::string_view e = l.CodigoEstrut;
  const double b = l.Base;
  // Structures are matched whole, not by prefix. The INSS and FGTS branches must stay ahead of the
  // comIrrf exit in this chain, since they count with or without IRRF; everything after that exit,
  // the PLR mark included, is skipped when comIrrf is false.
  if (Uma(e, {"98.02.01", "98.02.03"})) maior(M::BaseInssNor, b);
  else if (e == "98.02.02") v(M::BaseInssNor2) = b;
  else if (Uma(e, {"98.02.04", "98.02.05", "98.02.06"})) v(M::BaseInssDec) += b;
  else if (Uma(e, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) v(M::BaseFgtsNor) += b;
  else if (Uma(e, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13", "98.01.14"}))
    v(M::BaseFgtsDec) += b;
  else if (!comIrrf) return;
  else if (e == "98.03.01") v(M::BaseIrrfNor) = std::max(0.0, b - (DeducoesBaseIRRFNormal ? DeducoesBaseIRRFNormal() : 0));
  else if (Uma(e, {"98.03.02", "98.03.04", "98.03.05"})) maior(M::BaseIrrfFer, b);
  else if (e == "98.03.03") {
    if (b > v(M::BaseIrrfDec)) v(M::BaseIrrfDec) = b - (DeducoesBaseIRRF13 ? DeducoesBaseIRRF13() : 0);
    // Deductions can exceed the base: 300 less 500 would leave -200, which becomes 0.
    v(M::BaseIrrfDec) = std::max(0.0, v(M::BaseIrrfDec));
  } else if (Uma(e, {"98.03.06", "98.03.08"})) maior(M::BaseIrrfLucro, b);
  else if (e == "01.01.12.03") possuiPLR_ = true;
}

std::string TnTotaisEventosCalculo::Texto(TnMembroTotal m) const {
  switch (m) {
    case TnMembroTotal::BaseInssNor:
      return FormatFloat("#,##0.00", Valor(m) + Valor(TnMembroTotal::BaseInssNor2));
    case TnMembroTotal::BaseIrrfLucro: return FormatFloat("#,##0.00", possuiPLR_ ? Valor(m) : 0.0);
    case TnMembroTotal::DependIR: return FormatFloat("0", Valor(m));
    default: return FormatFloat("#,##0.00", Valor(m));
  }
}

// With formatado false the members carry the raw values, so BaseInssNor excludes the second base
// and BaseIrrfLucro ignores the PLR mark. The prefix becomes part of each name, and Valor on the
// document must be asked with it.
TnDocumentoTotais TnTotaisEventosCalculo::Documento(std::span<const TnMembroTotal> membros, std::string_view prefixo,
                                                    bool formatado) const {
  TnDocumentoTotais d;
  for (TnMembroTotal m : membros) {
    std::string nome = std::string(prefixo) + std::string(NomeMembro(m));
    // The second INSS base stays a number: it is already in the first one's text.
    if (formatado && m != TnMembroTotal::BaseInssNor2) d.Add(std::move(nome), Variant(Texto(m)));
    else d.Add(std::move(nome), Variant(Valor(m)));
  }
  return d;
}

std::span<const TnCampoRodape> RodapeCompleto() { return kRodapeCompleto; }
std::span<const TnCampoRodape> RodapeSemIrrf() { return kRodapeSemIrrf; }

// --- contracts of a period --------------------------------------------------------------------

namespace {

struct OrdemLista {
  const char* indice;
  int posicao[3];  // where contract (0), branch (1) and name (2) go in the key
};
// For order 3 the index is NomeFunc;CodFunc;CodigoEstab, so the contract goes to slot 1, the
// branch to 2 and the name to 0, written {1, 2, 0}. Index text and positions must change together.
// A number outside 1 to 4 gives the first order.
const OrdemLista& OrdemDe(int ordem) {
  static constexpr OrdemLista kOrdens[] = {{"CodFunc;CodigoEstab;NomeFunc", {0, 1, 2}},
                                      {"CodigoEstab;CodFunc;NomeFunc", {1, 0, 2}},
                                      {"NomeFunc;CodFunc;CodigoEstab", {1, 2, 0}},
                                      {"CodigoEstab;NomeFunc;CodFunc", {2, 0, 1}}};
  return kOrdens[ordem >= 1 && ordem <= 4 ? ordem - 1 : 0];
}

}  // namespace

TnListaContratosPeriodo::TnListaContratosPeriodo() = default;
TnListaContratosPeriodo::~TnListaContratosPeriodo() = default;

// The period binds before the company, the reverse of the parameter order. Later calls refresh the
// same dataset and put its index back, so the chosen order survives a change of period. The clone
// is dropped because it was made from the previous rows; Clone builds a new one when next needed.
void TnListaContratosPeriodo::Buscar(int empresa, int periodo) {
  const Variant valores = VarArrayOf({periodo, empresa});
  if (!lista_) {
    lista_ = ExecutarSQL(consulta_, valores);
  } else {
    const std::string indice = lista_->GetIndexFieldNames();
    RefreshSQL(*lista_, valores);
    lista_->SetIndexFieldNames(indice);
  }
  clone_.reset();
}

// Key values must follow the columns of the active index, so ordem_ has to describe that index.
// Contract 12, branch 3 and name ANA become {12, 3, ANA} in order 1 and {3, ANA, 12} in order 4.
bool TnListaContratosPeriodo::IrParaChave(int contrato, int filial, const std::string& nome) {
  const OrdemLista& o = OrdemDe(ordem_);
  std::vector<Variant> chave(3);
  chave[static_cast<std::size_t>(o.posicao[0])] = Variant(contrato);
  chave[static_cast<std::size_t>(o.posicao[1])] = Variant(filial);
  chave[static_cast<std::size_t>(o.posicao[2])] = Variant(nome);
  return lista_->FindKey(chave);
}

// The order is stored before the search because IrParaChave builds its key from it. The given
// contract stays current under the new index, and the first row is taken when it is not found.
void TnListaContratosPeriodo::Reordenar(int ordem, int contrato, int filial, const std::string& nome) {
  if (!lista_) return;
  ordem_ = ordem >= 1 && ordem <= 4 ? ordem : 1;
  lista_->SetIndexFieldNames(OrdemDe(ordem_).indice);
  if (!IrParaChave(contrato, filial, nome)) lista_->First();
}

int TnListaContratosPeriodo::ContratoAtual() const {
  if (!lista_ || lista_->IsEmpty()) return 0;
  TField* f = lista_->FieldByName("CodFunc");
  return f->IsNull() ? 0 : f->AsInteger();
}

void TnListaContratosPeriodo::Mover(bool proximo) {
  if (!lista_ || lista_->IsEmpty()) return;
  // Read before the move, since it is the row to return to when the step runs past an end.
  const int rec = lista_->RecNo();
  if (proximo) lista_->Next();
  else lista_->Prior();
  // At either end the list stays on its last or first row.
  if (lista_->Eof() || lista_->Bof()) lista_->SetRecNo(rec);
}

// Dereferences lista_, so callers check it first. The clone has its own cursor and stays indexed
// by contract, whatever order the visible list uses.
TnClientDataSet& TnListaContratosPeriodo::Clone() {
  if (!clone_) {
    clone_ = CloneCDS(*lista_);
    clone_->SetIndexFieldNames("CodFunc");
  }
  return *clone_;
}

// Neighbours are taken in contract order, not in the displayed order, and the visible list does
// not move. A result of 0 means an empty list or no match in that direction.
int TnListaContratosPeriodo::Vizinho(bool proximo, int contrato) {
  if (!lista_ || lista_->IsEmpty()) return 0;
  TnClientDataSet& c = Clone();
  const bool achou = c.GotoKeyAproximado(proximo ? gkaMAIG : gkaMEIG, {Variant(contrato)});
  return achou ? c.FieldByName("CodFunc")->AsInteger() : 0;
}

std::string TnListaContratosPeriodo::Nome(int contrato) {
  if (!lista_ || lista_->IsEmpty()) return {};
  TnClientDataSet& c = Clone();
  return c.FindKey({Variant(contrato)}) ? c.FieldByName("NomeFunc")->AsString() : std::string();
}

// The visible index needs contract, branch and name, but only the contract is known. The clone
// supplies the other two, and IrParaChave then moves the visible list; a null branch is searched
// as 0.
bool TnListaContratosPeriodo::Posicionar(int contrato) {
  if (!lista_ || lista_->IsEmpty()) return false;
  TnClientDataSet& c = Clone();
  if (!c.FindKey({Variant(contrato)})) return false;
  TField* e = c.FieldByName("CodigoEstab");
  return IrParaChave(contrato, e->IsNull() ? 0 : e->AsInteger(), c.FieldByName("NomeFunc")->AsString());
}

}  // namespace staffdesk
