// The shared FEBRABAN 240 records and a layout's own fields over them.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "wagebase/banklayouts/Febraban240.h"

namespace {

using K = TnTipoCampo;

std::string Campos(const TnRegistroLeiaute& r, int de, int ate) {
  std::string s;
  for (const TnCampoLeiaute& c : r.Campos())
    if (c.Ate >= de && c.De <= ate)
      s += std::to_string(c.De) + "-" + std::to_string(c.Ate) + ":" + std::string(c.Nome) + " ";
  return s;
}

TEST(Febraban240, CamposDoLeiauteSobreOsCompartilhados) {
  struct Caso {
    TnRegistroLeiaute registro;
    int de, ate;
    const char* esperado;
  } casos[] = {
      // Unchanged: the shared record as it stands.
      {febraban240::TrailerLote(), 42, 240, "42-59:SomaMoeda 60-65:AvisoDebito 66-240:Brancos "},
      // A field inside blanks keeps the blanks on both sides.
      {febraban240::HeaderLote({{223, 224, K::Literal, "Indicativo", "01"}}), 221, 240,
       "221-222:Estado 223-224:Indicativo 225-240:Brancos "},
      {febraban240::SegmentoA({{225, 226, K::Codigo, "CodigoServico"}}), 178, 231,
       "178-224:Brancos 225-226:CodigoServico 227-229:Brancos 230-230:Aviso 231-240:Ocorrencias "},
      // Two fields replacing one, and one replacing several.
      {febraban240::HeaderArquivo({{4, 7, K::Literal, "Lote", "0000"}, {8, 8, K::Literal, "TipoRegistro", "0"}}),
       1, 9, "1-3:CodigoBanco 4-7:Lote 8-8:TipoRegistro 9-17:Brancos "},
      {febraban240::SegmentoB({{128, 240, K::Zeros, "Zeros"}}), 126, 240, "126-127:SiglaEstado 128-240:Zeros "},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Campos(c.registro, c.de, c.ate), c.esperado) << c.registro.Nome();
    EXPECT_EQ(c.registro.Tamanho(), 240);
  }
}

TEST(Febraban240, CampoQueCobreParteDeOutroERecusado) {
  // The inscription number (19-32) is a field of its own: a layout field
  // over part of it leaves a gap, refused when the record is declared.
  try {
    febraban240::HeaderArquivo({{19, 25, K::Numero, "Parte"}});
    FAIL() << "declared";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Registro Header de arquivo, campo Convenio (posições 33 a 52): deveria "
                                         "começar na posição 26"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
