// The parameter values dialog: inputs from the items, the check of the
// required ones, the composed text and the modal answer without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dialogos.h"
#include "staffdesk/reduction-agreements/agreements/nmoxFrmParam.h"

namespace {

struct ReducaoFrmParamRoteiro {
  ReducaoFrmParamRoteiro() {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { vistas.push_back(r.Texto); });
  }
  ~ReducaoFrmParamRoteiro() {
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  std::vector<std::string> vistas;
};

pl::ParamItemDef Item(const char* alias, const char* caption, bool requerido) {
  pl::ParamItemDef d;
  d.Alias = alias;
  d.Caption = caption;
  d.Requerid = requerido;
  return d;
}

TEST(ReducaoFrmParam, TextoCompostoEEntradaObrigatoria) {
  ReducaoFrmParamRoteiro roteiro;
  TnmoxFrmParam f;
  f.AddParam(Item("pA", "Escala", true));
  f.AddParam(Item("pPrencher", "Preencher", true));
  f.AddParam(Item("pB", "Código do Evento", false));
  f.AddParam(Item("pC", "C", false));
  f.ConfigurarParam();
  ASSERT_EQ(f.Entradas().size(), 4u);
  // Captions aligned to the widest one.
  for (const auto& e : f.Entradas()) EXPECT_EQ(e.LarguraCaption, 16);
  f.Entrada("pA")->Texto = "  12 ";
  f.Entrada("pC")->Texto = "x";
  EXPECT_TRUE(f.nBtnOkClick());
  EXPECT_EQ(f.FormulaComposta(), "12; ;;x");
  f.Entrada("pA")->Texto.clear();
  EXPECT_FALSE(f.nBtnOkClick());
  EXPECT_EQ(f.Foco(), 0);
  EXPECT_EQ(f.FormulaComposta(), "12; ;;x");  // nothing composed
  ASSERT_FALSE(roteiro.vistas.empty());
  EXPECT_EQ(roteiro.vistas.back(), "Valor do campo Escala não pode ser Nulo!");
  // Cancel composes only while a formula is being changed.
  f.Entrada("pA")->Texto = "7";
  f.nBtnCancelClick();
  EXPECT_EQ(f.FormulaComposta(), "12; ;;x");
  f.EstaAlterandoFormula = true;
  f.nBtnCancelClick();
  EXPECT_EQ(f.FormulaComposta(), "7; ;;x");
}

TEST(ReducaoFrmParam, RespostaModalPeloRoteiro) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> respostas;
    bool ok;
    const char* formula;
  } casos[] = {
      {"valor e OK", {{"Informe o valor do campo Escala", "5"}, {"Argumentos da Função", "OK"}}, true, "5"},
      {"cancelado", {{"Informe o valor do campo Escala", "5"}, {"Argumentos da Função", "Cancelar"}}, false, ""},
      {"obrigatório vazio recusa o OK", {{"Argumentos da Função", "OK"}}, false, ""},
  };
  for (const Caso& c : casos) {
    ReducaoFrmParamRoteiro roteiro;
    for (const auto& [p, b] : c.respostas) pl::TnRespostasDialogo::Instancia().Adicionar(p, b);
    pl::TnRespostasDialogo::Instancia().Adicionar("Valor do campo*", "Ok");
    TnmoxFrmParam f;
    f.AddParam(Item("pCodigoEscala", "Escala", true));
    f.ConfigurarParam();
    EXPECT_EQ(f.ShowModal(), c.ok) << c.nome;
    EXPECT_EQ(f.FormulaComposta(), c.formula) << c.nome;
  }
}

}  // namespace
