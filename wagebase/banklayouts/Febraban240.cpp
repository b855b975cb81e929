#include "wagebase/banklayouts/Febraban240.h"

#include <algorithm>
#include <vector>

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;

// clang-format off
const TnCampoLeiaute kHeaderArquivo[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 8, K::Literal, "Lote", "00000"},
    {9, 17, K::Brancos, "Brancos"},
    {18, 18, K::Numero, "TipoInscricao"},
    {19, 32, K::Numero, "NumeroInscricao"},
    {33, 52, K::Codigo, "Convenio"},
    {53, 57, K::Numero, "AgenciaEmpresa"},
    {58, 58, K::Texto, "DigitoAgencia"},
    {59, 70, K::Numero, "CodigoConta"},
    {71, 72, K::Codigo, "DigitoConta"},
    {73, 102, K::Texto, "NomeEmpresa"},
    {103, 132, K::Texto, "NomeBanco"},
    {133, 142, K::Brancos, "Brancos"},
    {143, 143, K::Literal, "CodigoRemessa", "1"},
    {144, 151, K::Data, "DataGerac", "ddmmyyyy"},
    {152, 157, K::Data, "HoraGeracao", "hhnnss"},
    {158, 163, K::Numero, "NumeroSeqArq"},
    {164, 166, K::Literal, "VersaoLeiaute", "089"},
    {167, 171, K::Literal, "Densidade", "00000"},
    {172, 240, K::Brancos, "Brancos"}};

const TnCampoLeiaute kHeaderLote[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 7, K::Numero, "Lote"},
    {8, 8, K::Literal, "TipoRegistro", "1"},
    {9, 9, K::Literal, "Operacao", "C"},
    {10, 11, K::Numero, "TipoServico"},
    {12, 13, K::Codigo, "FormaLancamento"},
    {14, 16, K::Literal, "VersaoLote", "045"},
    {17, 17, K::Brancos, "Brancos"},
    {18, 18, K::Numero, "TipoInscricao"},
    {19, 32, K::Numero, "NumeroInscricao"},
    {33, 52, K::Codigo, "Convenio"},
    {53, 57, K::Numero, "AgenciaEmpresa"},
    {58, 58, K::Texto, "DigitoAgencia"},
    {59, 70, K::Numero, "CodigoConta"},
    {71, 72, K::Codigo, "DigitoConta"},
    {73, 102, K::Texto, "NomeEmpresa"},
    {103, 142, K::Brancos, "Brancos"},
    {143, 172, K::Texto, "Logradouro"},
    {173, 177, K::Texto, "NumeroEndereco", {}, '0', true},
    {178, 192, K::Texto, "Complemento"},
    {193, 212, K::Texto, "Cidade"},
    {213, 220, K::Codigo, "Cep"},
    {221, 222, K::Texto, "Estado"},
    {223, 240, K::Brancos, "Brancos"}};

const TnCampoLeiaute kSegmentoA[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 7, K::Numero, "Lote"},
    {8, 8, K::Literal, "TipoRegistro", "3"},
    {9, 13, K::Numero, "Sequencia"},
    {14, 17, K::Literal, "Segmento", "A000"},
    {18, 20, K::Literal, "CodigoCamara", "000"},
    {21, 23, K::Numero, "BancoFavorecido"},
    {24, 28, K::Numero, "NumeroAgencia"},
    {29, 29, K::Texto, "DigitoAgencia"},
    {30, 41, K::Numero, "NumeroConta"},
    {42, 43, K::Codigo, "DigitoConta"},
    {44, 73, K::Texto, "Nome"},
    {74, 93, K::Codigo, "ChaveFavorecido"},
    {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
    {102, 104, K::Literal, "Moeda", "BRL"},
    {105, 119, K::Zeros, "QuantidadeMoeda"},
    {120, 134, K::Credito, "ValorEvento"},
    {135, 154, K::Brancos, "Brancos"},
    {155, 162, K::Data, "DataReal", "ddmmyyyy"},
    {163, 177, K::Zeros, "ValorReal"},
    {178, 229, K::Brancos, "Brancos"},
    {230, 230, K::Literal, "Aviso", "0"},
    {231, 240, K::Brancos, "Ocorrencias"}};

const TnCampoLeiaute kSegmentoB[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 7, K::Numero, "Lote"},
    {8, 8, K::Literal, "TipoRegistro", "3"},
    {9, 13, K::Numero, "Sequencia"},
    {14, 14, K::Literal, "Segmento", "B"},
    {15, 17, K::Brancos, "Brancos"},
    {18, 18, K::Literal, "TipoInscricao", "1"},
    {19, 32, K::Numero, "CpfFunc"},
    {33, 62, K::Texto, "Endereco"},
    {63, 67, K::Texto, "NumeroEnder", {}, '0', true},
    {68, 82, K::Texto, "ComplEnder"},
    {83, 97, K::Texto, "Bairro"},
    {98, 117, K::Texto, "NomeMunic"},
    {118, 125, K::Numero, "CEP"},
    {126, 127, K::Texto, "SiglaEstado"},
    {128, 135, K::Data, "DataPgto", "ddmmyyyy"},
    {136, 150, K::Valor, "ValorEvento"},
    {151, 210, K::Zeros, "Valores"},
    {211, 225, K::Brancos, "Brancos"},
    {226, 232, K::Zeros, "Zeros"},
    {233, 240, K::Brancos, "Brancos"}};

const TnCampoLeiaute kTrailerLote[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 7, K::Numero, "Lote"},
    {8, 8, K::Literal, "TipoRegistro", "5"},
    {9, 17, K::Brancos, "Brancos"},
    {18, 23, K::Numero, "QtdRegistros"},
    {24, 41, K::Valor, "SomaValores"},
    {42, 59, K::Zeros, "SomaMoeda"},
    {60, 65, K::Zeros, "AvisoDebito"},
    {66, 240, K::Brancos, "Brancos"}};

const TnCampoLeiaute kTrailerArquivo[] = {
    {1, 3, K::Numero, "CodigoBanco"},
    {4, 8, K::Literal, "Lote", "99999"},
    {9, 17, K::Brancos, "Brancos"},
    {18, 23, K::Numero, "QtdLotes"},
    {24, 29, K::Numero, "QtdRegistros"},
    {30, 35, K::Zeros, "QtdContas"},
    {36, 240, K::Brancos, "Brancos"}};
// clang-format on

bool Enchimento(const TnCampoLeiaute& c) { return c.Tipo == K::Brancos || c.Tipo == K::Zeros; }

template <std::size_t N>
TnRegistroLeiaute Montar(const char* nome, const TnCampoLeiaute (&base)[N],
                         std::initializer_list<TnCampoLeiaute> trocas) {
  std::vector<bool> trocada(kTamanho + 2, false);
  for (const TnCampoLeiaute& t : trocas)
    for (int p = std::max(t.De, 1); p <= std::min(t.Ate, kTamanho); ++p) trocada[static_cast<std::size_t>(p)] = true;
  std::vector<TnCampoLeiaute> campos(trocas.begin(), trocas.end());
  for (const TnCampoLeiaute& c : base) {
    bool tocada = false;
    for (int p = c.De; p <= c.Ate; ++p) tocada = tocada || trocada[static_cast<std::size_t>(p)];
    if (!tocada) {
      campos.push_back(c);
      continue;
    }
    // Blanks and zeros keep the positions no field of the layout took; any
    // other field is replaced whole (a part left uncovered is a gap, which
    // the record refuses).
    if (!Enchimento(c)) continue;
    for (int p = c.De; p <= c.Ate;) {
      if (trocada[static_cast<std::size_t>(p)]) {
        ++p;
        continue;
      }
      int fim = p;
      while (fim < c.Ate && !trocada[static_cast<std::size_t>(fim + 1)]) ++fim;
      campos.push_back({p, fim, c.Tipo, c.Nome});
      p = fim + 1;
    }
  }
  std::stable_sort(campos.begin(), campos.end(),
                   [](const TnCampoLeiaute& a, const TnCampoLeiaute& b) { return a.De < b.De; });
  return TnRegistroLeiaute(nome, kTamanho, campos);
}

}  // namespace

namespace febraban240 {

TnRegistroLeiaute HeaderArquivo(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Header de arquivo", kHeaderArquivo, trocas);
}
TnRegistroLeiaute HeaderLote(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Header de lote", kHeaderLote, trocas);
}
TnRegistroLeiaute SegmentoA(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Segmento A", kSegmentoA, trocas);
}
TnRegistroLeiaute SegmentoB(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Segmento B", kSegmentoB, trocas);
}
TnRegistroLeiaute TrailerLote(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Trailer de lote", kTrailerLote, trocas);
}
TnRegistroLeiaute TrailerArquivo(std::initializer_list<TnCampoLeiaute> trocas) {
  return Montar("Trailer de arquivo", kTrailerArquivo, trocas);
}

}  // namespace febraban240
