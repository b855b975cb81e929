#include "staffdesk/exports-imports/private-pension/PrevPrivComum.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/GeneratorFile.h"

namespace staffdesk::prevpriv {

void DeclararRecord01(pl::TRecord* r, int larguraFillerFim) {
  r->SetName("01");
  r->CreateFieldToString("REG", 2, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("FILLER", 32, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToNumeric("CODPATROCINADORA", 4, 0, true, "");
  r->CreateFieldToDate("DATAGERACAO", "DDMMYYYY", 8, true);
  r->CreateFieldToDate("COMPETENCIA", "MMYYYY", 6, true);
  r->CreateFieldToNumeric("VERSAO", 2, 0, true, "");
  r->CreateFieldToString("CATEGORIA", 1, '\0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("FILLERFIM", larguraFillerFim, ' ', pl::taLeftJustify, true, false);
}

void PreencherRecord01(pl::TRecord* r, const TArgsArquivo& a, pl::TDateTime dataGeracao) {
  r->FieldByName("REG")->SetAsString("01");
  r->FieldByName("FILLER")->SetAsString("0");
  r->FieldByName("CODPATROCINADORA")->SetAsInteger(a.CodPatroc);
  r->FieldByName("DATAGERACAO")->SetAsDateTime(dataGeracao);
  r->FieldByName("COMPETENCIA")->SetAsDateTime(a.Compet);
  r->FieldByName("VERSAO")->SetAsString(a.Versao);
  r->FieldByName("CATEGORIA")->SetAsString(a.Categoria);
  r->FieldByName("FILLERFIM")->SetAsString(" ");
  ConferirLinha(r, "");
}

void ConferirLinha(const pl::TRecord* r, const std::string& quem) {
  try {
    for (const auto& c : r->GetFields()) (void)c->Texto();
  } catch (const pl::ECampoNaoCabe& e) {
    if (quem.empty()) throw;
    throw pl::ECampoNaoCabe(std::string(e.what()) + ", " + quem);
  }
}

int EstadoCivil(int v) {
  switch (v) {
    case 3: return 5;
    case 4: return 3;
    case 5:
    case 6: return 7;
    default: return v;
  }
}

int Escolaridade(int v) {
  switch (v) {
    case 10:
    case 13: return 15;
    case 12: return 13;
    default: return v;
  }
}

std::string RetornaSexo(int v) {
  if (v == 1) return "M";
  if (v == 2) return "F";
  return "";
}

std::string RetornaUFNaturalidade(const std::string& v) { return v == "EX" ? "ZZ" : v; }

std::string RetornaTipoLog(const std::string& v) {
  const std::string u = pl::UpperCase(pl::Trim(v));
  if (u == "RUA") return "R";
  if (u == "AVENIDA") return "AV";
  return v;
}

int RetornaCausa(int v) {
  if (v <= 0) return 0;
  switch (v) {
    case 10: return 4;
    case 16: return 3;
    case 28: return 10;
    case 31:
    case 32: return 7;
    case 99: return 6;
    default: return 9;
  }
}

int RetornaFormaPgto(int v) {
  switch (v) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 1;
    default: return v;
  }
}

int SituacaoPatrocinador(int v) {
  switch (v) {
    case 3: return 7;
    case 5: return 4;
    case 6: return 5;
    case 8: return 3;
    default: return 1;
  }
}

int TipoDependente(int v) {
  switch (v) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    case 12: return 4;
    default: return 10;
  }
}

namespace {
// Fund code i+1 for each payroll code.
constexpr std::array<int, 21> kNacionalidade = {10, 30, 531, 590, 22, 1694, 36, 2402, 2399, 35, 37,
                                                32, 3727, 3697, 39, 41, 0, 5894, 45, 8508, 9999};
constexpr std::array<int, 21> kPais = {1058, 230, 531, 590, 973, 1694, 2496, 2402, 2399, 2453, 2755,
                                       6289, 3727, 3697, 3867, 3999, -1, 5894, 6076, 8508, 9999};

int Procurar(const std::array<int, 21>& t, int v, int senao) {
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == v) return static_cast<int>(i) + 1;
  return senao;
}
}  // namespace

int Nacionalidade(int v) { return Procurar(kNacionalidade, v, 0); }
int PaisOrigem(int v) { return Procurar(kPais, v, 1); }

std::string TipoEvento(int tipo, const std::string& estrutura) {
  const std::string e = pl::Trim(estrutura);
  if (e == "97.10.21" || e == "97.10.22") return "T";
  return tipo == 1 || tipo == 2 ? "P" : "D";
}

int Inteiro(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return 0;
  const pl::Variant v = f->AsVariant();
  if (v.IsString()) return pl::StrToIntDef(pl::Trim(v.AsString()), 0);
  return static_cast<int>(std::llround(f->AsFloat()));
}

std::string Texto(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return "";
  return pl::TrimRight(f->AsString());
}

pl::TDateTime Data(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return 0;
  return std::floor(f->AsDateTime());
}

}  // namespace staffdesk::prevpriv
