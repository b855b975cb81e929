// Short credit files of the smaller banks (Bancoob 200, Caruana 163,
// Banestado 150, CoopCred 24, Besc 189, Sicredi Erechim 41 and Cecred short
// records), against golden files written by hand from the layout tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesCnab240Campos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxOExportCecred.h"
#include "wagebase/banklayouts/nMoxoExportBancoob200.h"
#include "wagebase/banklayouts/nMoxoExportCaruana163.h"
#include "wagebase/banklayouts/nmoxOExportBanestado.h"
#include "wagebase/banklayouts/nmoxOExportBesc.h"
#include "wagebase/banklayouts/nmoxOExportCoopCred.h"
#include "wagebase/banklayouts/nmoxOExportSicrediErechim.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<TArqSal> Dados(int banco) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = "12345678";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 123;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->IdentifServico = 12;
  d->DescrTipoServ = "CREDITO SALARIO";
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->TotalLinhas = 2;
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, double valor, int banco = 0) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco ? banco : d.CodigoBanco;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.DigitoConta = "2";
  r.TipoConta = 1;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 6);
  r.CodigoTipoCalc = 1;
  r.ValorEvento = valor;
  r.CodigoEmpresa = 12;
  d.TotalLinhas = d.TotalRegE() + 2;
  d.ValorTotal += valor;
  return r;
}

// Two employees, amounts with a third decimal (halves to even: 100012 and
// 200012 cents, 300024 written against 300025 of the summed amounts).
std::unique_ptr<TArqSal> DadosGolden(int banco) {
  auto d = Dados(banco);
  TRegE& a = Favorecido(*d, "F000123", 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  TRegE& b = Favorecido(*d, "F000456", 2000.125);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "22222";
  b.DigitoConta = "9";
  b.CpfFunc = 98765432100;
  b.CodigoTipoCalc = 21;
  return d;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// Golden file byte for byte, then every listed field by position.
void ConferirGolden(const std::string& bytes, const char* golden, const CampoEsperado* campos,
                    std::size_t total) {
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
  const std::vector<std::string> linhas = Linhas(bytes);
  for (std::size_t k = 0; k < total; ++k) {
    const CampoEsperado& c = campos[k];
    ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
    EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }
}

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

class LeiautesCredito7 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/credito7.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  // Runs an exporter of the base's parameters on the payment data.
  template <class T>
  std::string Gerar(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    auto e = std::make_unique<T>();
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 12;
    e->CodigoEstab = 1;
    e->DataPgto = pl::EncodeDate(2026, 3, 5);
    if (aviso) *aviso = &e->GetGerenteAviso();
    T& ref = *e;
    exportador_ = std::move(e);
    return ref.GravarArquivo(d);
  }
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }
  // A refused run: the message, no file of the run left.
  template <class T>
  std::string Recusado(const TArqSal& d) {
    pl::TnAviso* aviso = nullptr;
    std::string msg;
    try {
      Gerar<T>(d, &aviso);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      msg = e.what();
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
    EXPECT_TRUE(aviso->IsEmpty());
    return msg;
  }
  void EsperarMensagens(pl::TnAviso* aviso, const std::string& nome, bool esperadas) {
    const std::string texto = aviso->ParaTexto();
    EXPECT_EQ(Contem(texto, "Arquivo gerado com sucesso"), esperadas) << texto;
    EXPECT_EQ(Contem(texto, nome), esperadas) << texto;
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportBase> exportador_;
};

// ---------------------------------------------------------------- Bancoob 200

const CampoEsperado kCamposBancoob[] = {
    {0, 1, 5, "01756"},
    {0, 6, 9, "0123"},
    {0, 10, 16, "1234567"},
    {0, 17, 26, "CREDITO SA"},
    {0, 27, 28, "12"},
    {0, 29, 30, "03"},
    {0, 31, 38, "20260305"},
    {1, 1, 2, "1C"},
    {1, 3, 12, "0000111112"},
    {1, 13, 52, "JOSE DA SILVA                           "},
    {1, 53, 66, "00012345678909"},
    {1, 67, 78, "            "},
    {1, 79, 81, "000"},
    {1, 82, 101, "F000123             "},
    {1, 102, 111, "          "},
    {1, 112, 128, "00000000000100012"},
    {2, 112, 128, "00000000000200012"},
    {3, 1, 1, "9"},
    {3, 2, 23, "0000000000000000000000"},
    {3, 24, 28, "00002"},
    {3, 29, 45, "00000000000300024"},
};

TEST_F(LeiautesCredito7, BancoobIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(756);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TMoxoExportBancoob200>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/BANCOOB0012.0001");
  ConferirGolden(pl::LerArquivo(nome), "Bancoob200.golden", kCamposBancoob, std::size(kCamposBancoob));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, BancoobSemFavorecidoEDuranteCalculoAutomatico) {
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(756);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TMoxoExportBancoob200>(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[1], 1, 45), "9" + std::string(44, '0'));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, BancoobContaQueNaoCabeERecusada) {
  auto d = DadosGolden(756);
  d->GetRegE(1).NumeroConta = "1234567890";
  EXPECT_TRUE(Contem(Recusado<TMoxoExportBancoob200>(*d),
                     "Leiaute Bancoob 200 posições, Detalhe, posições 3 a 12 (NumeroConta), favorecido "
                     "F000456: o valor \"12345678909\" não cabe em 10 posições."));
}

// ---------------------------------------------------------------- Caruana 163

const CampoEsperado kCamposCaruana[] = {
    {0, 1, 14, "12345678000100"},
    {0, 15, 25, "01234567890"},
    {0, 26, 45, "JOSE DA SILVA       "},
    {0, 46, 105, "                                                            "},
    {0, 106, 119, "00000000100012"},
    {0, 120, 129, "05/03/2026"},
    {0, 130, 149, "00000000000000000123"},
    {0, 150, 153, "1457"},
    {0, 154, 163, "          "},
    {1, 15, 25, "98765432100"},
    {1, 106, 119, "00000000200012"},
    {1, 130, 149, "00000000000000000456"},
    {1, 150, 153, "1461"},
};

TEST_F(LeiautesCredito7, CaruanaIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(130);
  d->InscrFederal = "123456780001";    // filled with "0" on the right
  d->GetRegE(0).CpfFunc = 1234567890;  // a CPF beginning with zero keeps it
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TnMoxoExportCaruana163>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/Caruana1630012.0001");
  ConferirGolden(pl::LerArquivo(nome), "Caruana163.golden", kCamposCaruana, std::size(kCamposCaruana));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, CaruanaTipoDeCreditoPeloTipoDeCalculo) {
  struct Caso {
    int tipo;
    const char* codigo;
  } casos[] = {{1, "1457"},  {8, "1459"},  {20, "1461"}, {21, "1461"}, {23, "1461"},
               {50, "1463"}, {52, "1463"}, {60, "1465"}, {7, "    "},  {0, "    "}};
  auto d = Dados(130);
  for (const Caso& c : casos)
    Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), 10).CodigoTipoCalc = c.tipo;
  const std::string bytes = pl::LerArquivo(Gerar<TnMoxoExportCaruana163>(*d));
  EXPECT_EQ(bytes.size(), std::size(casos) * 165);
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), std::size(casos));
  for (std::size_t k = 0; k < l.size(); ++k) {
    EXPECT_EQ(l[k].size(), 163u);
    EXPECT_EQ(Campo(l[k], 150, 163), casos[k].codigo + std::string(10, ' ')) << casos[k].tipo;
  }
}

TEST_F(LeiautesCredito7, CaruanaSemFavorecidoArquivoVazioComMensagens) {
  auto d = Dados(130);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TnMoxoExportCaruana163>(*d, &aviso);
  EXPECT_EQ(pl::LerArquivo(nome), "");
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, CaruanaInscricaoQueNaoCabeERecusada) {
  auto d = DadosGolden(130);
  d->InscrFederal = "123456780001951";
  EXPECT_TRUE(Contem(Recusado<TnMoxoExportCaruana163>(*d),
                     "Leiaute Caruana 163 posições, Detalhe, posições 1 a 14 (InscrFederal), favorecido "
                     "F000123: o valor \"123456780001951\" não cabe em 14 posições."));
}

// ---------------------------------------------------------------- Banestado 150

const CampoEsperado kCamposBanestado[] = {
    {0, 1, 29, "0PIBPAGTOS.INTEGR.BANESTADO01"},
    {0, 30, 49, "REMESSA PAGTOS      "},
    {0, 50, 57, "20260304"},
    {0, 58, 63, "010101"},
    {0, 64, 66, "123"},
    {0, 67, 73, "0098765"},
    {0, 74, 103, "EMPRESA DEMONSTRACAO LTDA     "},
    {0, 104, 138, "                                   "},
    {0, 139, 144, "000007"},
    {0, 145, 150, "000001"},
    {1, 1, 1, "1"},
    {1, 2, 3, "01"},
    {1, 4, 19, "0000000000000000"},
    {1, 20, 59, "JOSE DA SILVA                           "},
    {1, 60, 63, "0038"},
    {1, 64, 67, "1234"},
    {1, 68, 78, "00000011111"},
    {1, 79, 84, "202603"},
    {1, 85, 92, "20260306"},
    {1, 93, 106, "00000000100012"},
    {1, 107, 108, "01"},
    {1, 109, 109, "1"},
    {1, 110, 139, "F000123                       "},
    {1, 140, 144, "     "},
    {1, 145, 150, "000002"},
    {2, 2, 3, "00"},
    {2, 60, 63, "0001"},
    {2, 145, 150, "000003"},
    {3, 1, 1, "9"},
    {3, 2, 7, "000002"},
    {3, 8, 13, "000000"},
    {3, 14, 28, "000000000300024"},
    {3, 29, 118,
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    {3, 119, 144, "                          "},
    {3, 145, 150, "000004"},
};

TEST_F(LeiautesCredito7, BanestadoIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(38);
  d->GetRegE(1).TipoConta = 3;
  d->GetRegE(1).CodigoBanco = 1;
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportBanestado>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/BANESTADO0012.0001");
  ConferirGolden(pl::LerArquivo(nome), "Banestado150.golden", kCamposBanestado, std::size(kCamposBanestado));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, BanestadoTipoDeConta) {
  const char* esperado[] = {"00", "01", "02", "00", "03", "00", "05", "00"};
  for (int tipo = 0; tipo < 8; ++tipo)
    EXPECT_EQ(TmoxOExportBanestado::TipoConta(tipo), esperado[tipo]) << tipo;
}

TEST_F(LeiautesCredito7, BanestadoSemFavorecidoSemMensagemEAutomaticoSemTitulo) {
  auto d = Dados(38);
  pl::TnAviso* aviso = nullptr;
  std::string nome = Gerar<TmoxOExportBanestado>(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[1], 1, 28), "9000000000000000000000000000");
  EXPECT_EQ(Campo(l[1], 145, 150), "000002");
  EXPECT_TRUE(aviso->IsEmpty());
  pl::SetEhCalcAutoFolha(true);
  d = DadosGolden(38);
  nome = Gerar<TmoxOExportBanestado>(*d, &aviso);
  const std::string texto = aviso->ParaTexto();
  EXPECT_FALSE(Contem(texto, "Arquivo gerado com sucesso")) << texto;
  EXPECT_TRUE(Contem(texto, nome)) << texto;
}

TEST_F(LeiautesCredito7, BanestadoHoraForaDoModoTeste) {
  pl::SetModoTeste(false);
  auto d = DadosGolden(38);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportBanestado>(*d)));
  EXPECT_EQ(Campo(l[0], 58, 63), "102030");
}

TEST_F(LeiautesCredito7, BanestadoAgenciaQueNaoCabeERecusada) {
  auto d = DadosGolden(38);
  d->AgenciaEmpresa = 1234;
  EXPECT_TRUE(Contem(Recusado<TmoxOExportBanestado>(*d),
                     "Leiaute Banestado 150 posições, Registro 0, posições 64 a 66 (AgenciaEmpresa): o valor "
                     "\"1234\" não cabe em 3 posições."));
}

// ---------------------------------------------------------------- CoopCred 24

TEST_F(LeiautesCredito7, CoopCredIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(999);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportCoopCred>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/COOPCRED0012.0001");
  const CampoEsperado campos[] = {
      {0, 1, 4, "1234"}, {0, 5, 10, "011111"}, {0, 11, 24, "00000000100012"},
      {1, 1, 4, "1234"}, {1, 5, 10, "022222"}, {1, 11, 24, "00000000200012"},
  };
  ConferirGolden(pl::LerArquivo(nome), "CoopCred24.golden", campos, std::size(campos));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, CoopCredValorArredondadoMetadeParaPar) {
  struct Caso {
    double valor;
    const char* escrito;
  } casos[] = {{0.125, "00000000000012"},
               {0.375, "00000000000038"},
               {10.129, "00000000001013"},
               {2.5, "00000000000250"}};
  auto d = Dados(999);
  for (const Caso& c : casos) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), c.valor);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportCoopCred>(*d)));
  ASSERT_EQ(l.size(), std::size(casos));
  for (std::size_t k = 0; k < l.size(); ++k)
    EXPECT_EQ(Campo(l[k], 11, 24), casos[k].escrito) << casos[k].valor;
}

TEST_F(LeiautesCredito7, CoopCredSemFavorecidoArquivoDeZeroBytesComMensagens) {
  pl::SetEhCalcAutoFolha(true);
  auto d = Dados(999);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportCoopCred>(*d, &aviso);
  EXPECT_EQ(fs::file_size(nome), 0u);
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, CoopCredContaQueNaoCabeERecusada) {
  auto d = DadosGolden(999);
  d->GetRegE(0).NumeroConta = "1234567";
  EXPECT_TRUE(
      Contem(Recusado<TmoxOExportCoopCred>(*d),
             "Leiaute CoopCred 24 posições, Detalhe, posições 5 a 10 (NumeroConta), favorecido F000123: "
             "o valor \"1234567\" não cabe em 6 posições."));
}

// ---------------------------------------------------------------- Besc 189

const CampoEsperado kCamposBesc[] = {
    {0, 1, 2, "10"},
    {0, 3, 8, "123456"},
    {0, 9, 14, "000007"},
    {0, 15, 17, "001"},
    {0, 18, 20, "027"},
    {0, 21, 23, "AGL"},
    {0, 24, 31, "04032026"},
    {0, 32, 37, "010101"},
    {1, 1, 2, "13"},
    {1, 3, 8, "123456"},
    {1, 9, 14, "000002"},
    {1, 15, 18, "0123"},
    {1, 19, 19, "5"},
    {1, 20, 31, "000000098765"},
    {1, 32, 32, "0"},
    {1, 33, 33, "0"},
    {1, 34, 43, "0000000000"},
    {1, 44, 73, "JOSE DA SILVA                 "},
    {1, 74, 76, "027"},
    {1, 77, 80, "1234"},
    {1, 81, 81, " "},
    {1, 82, 93, "000000011111"},
    {1, 94, 94, "2"},
    {1, 95, 102, "06032026"},
    {1, 103, 110, "06032026"},
    {1, 111, 118, "06032026"},
    {1, 119, 127, "000000000"},
    {1, 128, 129, "01"},
    {1, 130, 130, "1"},
    {1, 131, 145, "000000000100012"},
    {1, 146, 189, "                                            "},
    {2, 9, 14, "000003"},
    {2, 74, 76, "001"},
    {2, 128, 129, "00"},
    {2, 146, 147, "06"},
    {2, 148, 158, "           "},
    {2, 159, 186, "0000000000000000000000000000"},
    {2, 187, 187, "6"},
    {2, 188, 189, "  "},
    {3, 1, 2, "19"},
    {3, 3, 8, "000002"},
    {3, 9, 25, "00000000000300024"},
};

TEST_F(LeiautesCredito7, BescIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(27);
  d->GetRegE(1).CodigoBanco = 1;
  d->GetRegE(1).TipoConta = 2;
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportBesc>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/AE123456.AGL");
  ConferirGolden(pl::LerArquivo(nome), "Besc189.golden", kCamposBesc, std::size(kCamposBesc));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, BescConvenioETipoDeConta) {
  EXPECT_EQ(TmoxOExportBesc::Convenio("12345678"), "123456");
  EXPECT_EQ(TmoxOExportBesc::Convenio("4512"), "004512");
  EXPECT_EQ(TmoxOExportBesc::Convenio(""), "000000");
  EXPECT_EQ(TmoxOExportBesc::TipoConta(1) + TmoxOExportBesc::TipoConta(2) + TmoxOExportBesc::TipoConta(3) +
                TmoxOExportBesc::TipoConta(4),
            "01000300");
  auto d = Dados(27);
  d->NumeroContrato = "4512";
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportBesc>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/AE004512.AGL");
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[0], 3, 8), "004512");
  EXPECT_EQ(Campo(l[1], 1, 25), "19000000" + std::string(17, '0'));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, BescContaQueNaoCabeERecusada) {
  auto d = DadosGolden(27);
  d->GetRegE(1).NumeroConta = "1234567890123";
  EXPECT_TRUE(Contem(Recusado<TmoxOExportBesc>(*d),
                     "Leiaute Besc 189 posições, Registro 13, posições 82 a 93 (NumeroConta), favorecido "
                     "F000456: o valor \"1234567890123\" não cabe em 12 posições."));
}

// ---------------------------------------------------------------- Sicredi Erechim 41

const CampoEsperado kCamposSicrediErechim[] = {
    {0, 1, 6, "260305"},
    {0, 7, 10, "0002"},
    {0, 11, 34, "000000000000000000300024"},
    {0, 35, 41, "       "},
    {1, 1, 5, "11111"},
    {1, 6, 6, "-"},
    {1, 7, 7, "2"},
    {1, 8, 10, "012"},
    {1, 11, 19, "CREDITO S"},
    {1, 20, 34, "000000000100012"},
    {1, 35, 40, "260306"},
    {1, 41, 41, " "},
    {2, 1, 7, "22222-9"},
    {2, 20, 34, "000000000200012"},
};

TEST_F(LeiautesCredito7, SicrediErechimIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(748);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportSicrediErechim>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/Sicredi00120001.txt");
  ConferirGolden(pl::LerArquivo(nome), "SicrediErechim41.golden", kCamposSicrediErechim,
                 std::size(kCamposSicrediErechim));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, SicrediErechimDescricaoCurtaDigitoVazioESemFavorecido) {
  auto d = Dados(748);
  d->DescrTipoServ = "SAL";
  Favorecido(*d, "F000001", 10).DigitoConta = "";
  std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportSicrediErechim>(*d)));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[1], 1, 19), "11111- 012SAL      ");
  d = Dados(748);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportSicrediErechim>(*d, &aviso);
  l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], "2603050000" + std::string(24, '0') + std::string(7, ' '));
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, SicrediErechimContaDeSeisDigitosERecusada) {
  auto d = DadosGolden(748);
  d->GetRegE(1).NumeroConta = "123456";
  EXPECT_TRUE(Contem(Recusado<TmoxOExportSicrediErechim>(*d),
                     "Leiaute Sicredi Erechim 41 posições, Detalhe, posições 1 a 5 (NumeroConta), favorecido "
                     "F000456: o valor \"123456\" não cabe em 5 posições."));
}

// ---------------------------------------------------------------- Cecred short records

const CampoEsperado kCamposCecred[] = {
    {0, 1, 2, "1 "},
    {0, 3, 10, "04032026"},
    {0, 11, 11, " "},
    {0, 12, 13, "12"},
    {1, 1, 2, "0 "},
    {1, 3, 8, "000001"},
    {1, 9, 9, " "},
    {1, 10, 16, "0011111"},
    {1, 17, 17, "2"},
    {1, 18, 18, " "},
    {1, 19, 30, "000001000,12"},
    {1, 31, 34, " 008"},
    {2, 3, 8, "000002"},
    {2, 10, 17, "00222229"},
    {2, 19, 30, "000002000,12"},
    {3, 1, 2, "9 "},
    {3, 3, 8, "000003"},
    {3, 9, 18, " 99999999 "},
    {3, 19, 30, "000003000,24"},
    {3, 31, 34, " 999"},
};

TEST_F(LeiautesCredito7, CecredIgualAoGoldenECampoACampo) {
  auto d = DadosGolden(999);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportCecred>(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/f1204032026.05");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Cecred.golden", kCamposCecred, std::size(kCamposCecred));
  EXPECT_EQ(bytes.size(), 15u + 3 * 36);
  EsperarMensagens(aviso, nome, true);
}

TEST_F(LeiautesCredito7, CecredUmRealDigitoVazioESeparadorDoSistema) {
  auto d = Dados(999);
  Favorecido(*d, "F000001", 1.0).DigitoConta = "";
  std::vector<std::string> l = Linhas(pl::LerArquivo(Gerar<TmoxOExportCecred>(*d)));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], "0 000001 00111110 000000001,00 008");
  EXPECT_EQ(l[2], "9 000002 99999999 000000001,00 999");
  pl::TFormatSettingsSaver salvo;
  pl::FormatSettings().DecimalSeparator = '.';
  l = Linhas(pl::LerArquivo(Gerar<TmoxOExportCecred>(*d)));
  EXPECT_EQ(Campo(l[1], 19, 30), "000000001.00");
}

TEST_F(LeiautesCredito7, CecredSemFavorecidoTrailerUmSemMensagem) {
  auto d = Dados(999);
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Gerar<TmoxOExportCecred>(*d, &aviso);
  EXPECT_EQ(pl::LerArquivo(nome), "1 04032026 12\r\n9 000001 99999999 000000000,00 999\r\n");
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesCredito7, CecredValorDeUmBilhaoOuNegativoERecusado) {
  struct Caso {
    double valor;
    const char* trecho;
  } casos[] = {
      {1e9,
       "Leiaute Cecred, Detalhe, posições 19 a 30 (ValorEvento), favorecido F000456: o valor "
       "\"1000000000,00\" não cabe em 12 posições."},
      {-5,
       "Leiaute Cecred, Detalhe, posições 19 a 30 (ValorEvento), favorecido F000456: o valor -5,00 é "
       "negativo"},
  };
  for (const Caso& c : casos) {
    auto d = DadosGolden(999);
    d->GetRegE(1).ValorEvento = c.valor;
    const std::string msg = Recusado<TmoxOExportCecred>(*d);
    EXPECT_TRUE(Contem(msg, c.trecho)) << msg;
  }
}

TEST(LeiautesCredito7Registro, CadaBancoELeiauteCriaSeuExportador) {
  EXPECT_TRUE(dynamic_cast<TMoxoExportBancoob200*>(CriarExportadorSalario(756, 756).get()));
  EXPECT_TRUE(dynamic_cast<TnMoxoExportCaruana163*>(CriarExportadorSalario(130, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBanestado*>(CriarExportadorSalario(38, 38).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportCoopCred*>(CriarExportadorSalario(999, 999).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBesc*>(CriarExportadorSalario(27, 27).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportSicrediErechim*>(CriarExportadorSalario(748, 748).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportCecred*>(CriarExportadorSalario(999, 10999).get()));
}

TEST(LeiautesCredito7Nomes, PastaComOuSemBarraECodigosEmQuatroDigitos) {
  for (const char* pasta : {"/tmp/remessas", "/tmp/remessas/", "\\tmp\\remessas\\"}) {
    TmoxOExportCoopCred c;
    c.PastaArq = pasta;
    c.CodigoEmpresa = 12345;
    c.CodigoEstab = 3;
    EXPECT_EQ(c.NomeArquivo(), "/tmp/remessas/COOPCRED12345.0003") << pasta;
    TmoxOExportSicrediErechim s;
    s.PastaArq = pasta;
    s.CodigoEmpresa = 12;
    s.CodigoEstab = 3;
    EXPECT_EQ(s.NomeArquivo(), "/tmp/remessas/Sicredi00120003.txt") << pasta;
  }
}

}  // namespace
