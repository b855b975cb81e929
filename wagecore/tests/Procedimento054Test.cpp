// Procedure 054: insurance by plain and progressive bands, through the
// procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;

constexpr int kEvento = 900;
constexpr int kTipoValores = 1;
constexpr int kFuncCodigoSeguro = 20, kFuncCodigoSeguroProp = 32;

// Class, band start, base kind, charge kind (1 % / 2 fixed), minimum, maximum,
// band end, percentage or value.
struct TFaixa {
  int Classe;
  double Inicio;
  int TipoBase, TipoCobranca;
  double Minimo, Maximo, Fim, Valor;
};

const std::vector<TFaixa> kFaixas = {
    // another class whose band reaches over every base below
    {1, 0, 0, 1, 7, 8, 100000, 9},
    {2, 0, 0, 1, 0, 0, 1000, 1},
    {2, 1000.01, 0, 1, 0, 0, 3000, 1.5},
    {3, 0, 0, 1, 0, 0, 1000, 1},
    {3, 1000.01, 0, 1, 0, 0, 2000, 2},
    {3, 2000.01, 0, 1, 0, 100, 5000, 3},
    // first band above 0
    {4, 500, 0, 1, 0, 0, 3000, 2},
    // the reference in multiples of closing event 5015
    {5, 0, 2, 1, 0, 0, 1.5, 1},
    {5, 1.51, 2, 1, 0, 0, 10, 2},
    {6, 0, 0, 2, 0, 0, 99999, 25},
    {7, 0, 0, 1, 5, 0, 99999, 0.1},
};

void Seguros(THarnessProcedimento& h) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& f : kFaixas)
    l.push_back({f.Classe, f.Inicio, f.TipoBase, f.TipoCobranca, f.Minimo, f.Maximo, f.Fim, f.Valor});
  h.c.FcurSeguro = teste_container::Cursor({{"CODIGOSEGURO"},
                                            {"FAIXAINICIAL", pl::ftFloat},
                                            {"TIPOBASE"},
                                            {"TIPOCOBRANCA"},
                                            {"VALORMINIMO", pl::ftFloat},
                                            {"VALORMAXIMO", pl::ftFloat},
                                            {"FAIXAFINAL", pl::ftFloat},
                                            {"PERCVALOR", pl::ftFloat}},
                                           l);
}

class Procedimento054 : public teste::TesteProcedimentos {};

TEST_F(Procedimento054, Faixas) {
  struct Caso {
    const char* Nome;
    int Classe, ClasseProp;
    double Base;
    double Valor, Referencia;
    double Evento5015 = -1;  // not calculated
    bool Aviso = false;
  } casos[] = {
      {"simples, segunda faixa", 2, 0, 2000, 30, 1.5},
      // 10 + 20 + 15
      {"progressivo", 0, 3, 2500, 45, 3},
      // every band whole, 10 + 20 + 90, capped by the last band's maximum
      {"progressivo acima da última faixa", 0, 3, 6000, 100, 3},
      // 2500 × 1.5 % plus the progressive 45.00
      {"as duas classes", 2, 3, 2500, 82.5, 3},
      // below the class's first band: the band of class 1 is no band of it
      {"abaixo da primeira faixa da classe", 4, 0, 300, 0, 300},
      {"dentro da faixa da classe", 4, 0, 600, 12, 2},
      // 2000 / 1000 = 2: the second band, 2 %
      {"base em múltiplos do evento 5015", 5, 0, 2000, 40, 2, 1000},
      {"evento 5015 zerado", 5, 0, 2000, 0, 0, 0, true},
      {"valor fixo", 6, 0, 2000, 25, 0},
      {"mínimo", 7, 0, 3000, 5, 0.1},
      {"sem classe", 0, 0, 3000, 0, 0},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h;
    h.Funcionario({{kFuncCodigoSeguro, k.Classe}, {kFuncCodigoSeguroProp, k.ClasseProp}});
    h.Evento(kEvento, "97.05.01.01", 54, 2);
    if (k.Evento5015 >= 0) {
      h.Evento(5015, "99.01.01.15", 0);
      h.Calculado(5015, k.Evento5015);
    }
    h.Total(kEvento, kTipoValores, k.Base);
    Seguros(h);
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
    const std::string avisos = h.TextoAvisos();
    EXPECT_EQ(avisos.find("Evento: 900 - Evento de fechamento: 5015") != std::string::npos, k.Aviso)
        << k.Nome << "\n" << avisos;
  }
}

TEST_F(Procedimento054, MemoriaProgressiva) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Funcionario({{kFuncCodigoSeguroProp, 3}});
  h.Evento(kEvento, "97.05.01.01", 54, 2);
  h.Total(kEvento, kTipoValores, 2500);
  Seguros(h);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 45, 1e-9);
  EXPECT_NE(r.Memoria.find("(1000 * 1 / 100) + (1000 * 2 / 100) + (500 * 3 / 100)"), std::string::npos)
      << r.Memoria;
}

}  // namespace
