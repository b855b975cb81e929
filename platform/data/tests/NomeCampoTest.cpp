// Fields found by name: case is ignored for the ASCII letters only, at any
// position of names short and long.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/ClientDataSet.h"

using namespace pl;

namespace {

// Letters swapped to the other case one at a time, at every position.
std::string TrocarCaixa(std::string s, std::size_t i) {
  char& c = s[i];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

TEST(NomeCampo, CaixaIgnoradaEmQualquerPosicao) {
  TnClientDataSet ds("nomes");
  std::vector<std::string> nomes;
  const std::string base = "CodigoFuncContratoPeriodoX";
  for (std::size_t n = 1; n <= base.size(); ++n) {
    nomes.push_back(base.substr(0, n));
    ds.AddField(nomes.back(), ftInteger);
  }
  ds.CreateDataSet();
  for (std::size_t k = 0; k < nomes.size(); ++k) {
    const std::string& nome = nomes[k];
    SCOPED_TRACE(nome);
    for (std::size_t i = 0; i < nome.size(); ++i) {
      TField* f = ds.FindField(TrocarCaixa(nome, i));
      ASSERT_NE(f, nullptr) << i;
      EXPECT_EQ(f->Index(), static_cast<int>(k));
    }
    std::string maiusculas = nome, minusculas = nome;
    for (char& c : maiusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ds.FieldByName(maiusculas)->Index(), static_cast<int>(k));
    EXPECT_EQ(ds.FieldByName(minusculas)->Index(), static_cast<int>(k));
    // A sign more is another name.
    EXPECT_EQ(ds.FindField(nome + "#"), nullptr);
  }
}

// The signs next to the letters in the ASCII table ('@' before 'A', '['
// after 'Z', '`' and '{' next to the small letters) and accented letters are
// not letters to fold: they match only themselves.
TEST(NomeCampo, SinaisVizinhosEAcentos) {
  struct Caso {
    const char* campo;
    const char* procurado;
    bool acha;
  };
  const Caso casos[] = {
      {"VALOR_A@", "valor_a@", true},     {"VALOR_A@", "VALOR_A`", false},   {"CAMPO[1]", "campo[1]", true},
      {"CAMPO[1]", "CAMPO{1}", false},    {"CAMPO_Z", "campo_z", true},      {"CAMPO_Z", "CAMPO_z", true},
      {"DESCRIÇÃO", "descriÇÃo", true},   {"DESCRIÇÃO", "descrição", false}, {"NUMERO_LONGO_DE_CAMPO", "numero_longo_de_campo", true},
      {"NUMERO_LONGO_DE_CAMPO", "NUMERO_LONGO_DE_CAMPA", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " / " + c.procurado);
    TnClientDataSet ds;
    ds.AddField(c.campo, ftInteger);
    ds.AddField("Outro", ftInteger);
    ds.CreateDataSet();
    EXPECT_EQ(ds.FindField(c.procurado) != nullptr, c.acha);
    if (c.acha) { EXPECT_EQ(ds.FieldByName(c.procurado)->FieldName(), c.campo); }
  }
  // A name with a zero byte inside is not the name without it.
  TnClientDataSet ds;
  ds.AddField("AB", ftInteger);
  ds.CreateDataSet();
  EXPECT_EQ(ds.FindField(std::string_view("AB\0", 3)), nullptr);
  EXPECT_EQ(ds.FindField(std::string_view("ab", 2)), ds.Fields(0));
}

// Two names that differ only in case are one name: the definitions refuse the
// second, and the field found is the one defined.
TEST(NomeCampo, NomesRepetidosEmOutraCaixa) {
  TnClientDataSet ds;
  ds.AddField("CodigoEmpresaDoContrato", ftInteger);
  EXPECT_THROW(ds.AddField("CODIGOEMPRESADOCONTRATO", ftInteger), EDataSetError);
  ds.CreateDataSet();
  EXPECT_EQ(ds.FieldByName("codigoempresadocontrato")->FieldName(), "CodigoEmpresaDoContrato");
  EXPECT_THROW(ds.FieldByName("CodigoEmpresaDoContrat"), EDataSetError);
}

}  // namespace
