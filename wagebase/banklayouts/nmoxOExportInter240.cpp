#include "wagebase/banklayouts/nmoxOExportInter240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Inter 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r("Header de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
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
       {164, 166, K::Literal, "VersaoLeiaute", "030"},
       {167, 171, K::Literal, "Densidade", "00000"},
       {172, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r("Header de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "1"},
       {9, 9, K::Literal, "Operacao", "C"},
       {10, 11, K::Numero, "TipoServico"},
       {12, 13, K::Codigo, "FormaLancamento"},
       {14, 16, K::Literal, "VersaoLote", "020"},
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
       {223, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r("Segmento A", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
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
       {231, 240, K::Brancos, "Ocorrencias"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r("Segmento B", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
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
       {226, 232, K::Literal, "Zeros", "0000000"},
       {233, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r("Trailer de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "5"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdRegistros"},
       {24, 41, K::Valor, "SomaValores"},
       {42, 59, K::Zeros, "SomaMoeda"},
       {60, 65, K::Zeros, "AvisoDebito"},
       {66, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r("Trailer de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "Lote", "99999"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdLotes"},
       {24, 29, K::Numero, "QtdRegistros"},
       {30, 35, K::Literal, "QtdContas", "000000"},
       {36, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

std::string Primeiro(const std::string& s) { return s.empty() ? std::string(" ") : Copy(s, 1, 1); }
std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

}  // namespace

std::string TmoxOExportInter240::FormaLancamento(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return "03";
    case 4:
      return "04";
    default:
      return "00";
  }
}

std::string TmoxOExportInter240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "INTER" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4) + ".txt");
}

TnEnderecoInter240 TmoxOExportInter240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TmoxOExportInter240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, [this] { return LerEnderecoEstab(); });
}

std::string TmoxOExportInter240::GravarArquivo(const TArqSal& dados,
                                               const std::function<TnEnderecoInter240()>& endereco) {
  const int banco = dados.CodigoBanco;
  // Payee records of account type 0 have no form of posting: refused before
  // the file is created.
  for (int i = 0; i < dados.TotalRegE(); ++i)
    if (dados.GetRegE(i).TipoConta == 0)
      throw Exception(std::string("Leiaute ") + kLeiaute + ": o favorecido " +
                      dados.GetRegE(i).ChaveFavorecido + " (" + dados.GetRegE(i).Nome +
                      ") não tem tipo de conta. Arquivo não gerado.");

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", Primeiro(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dados.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  int tipoConta = 0, tipoServico = 0, lote = 0, qtdLote = 0, qtdRegLote = 0, qtdTotalRegB = 0;
  auto trailerLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", qtdRegLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    qtdRegLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    if (r.TipoConta != tipoConta || r.TipoServico != tipoServico) {
      if (lote > 0) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      tipoConta = r.TipoConta;
      tipoServico = r.TipoServico;
      ++lote;
      ++qtdLote;
      // The address is read anew for every batch header.
      const TnEnderecoInter240 e = endereco();
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("TipoServico", tipoServico)
          .Txt("FormaLancamento", FormaLancamento(tipoConta))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", Primeiro(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", SemAcentos(e.DescrTipoLograd + " " + e.Endereco))
          .Txt("NumeroEndereco", SemAcentos(e.Numero))
          .Txt("Complemento", SemAcentos(e.Complemento))
          .Txt("Cidade", SemAcentos(e.NomeMunic))
          .Txt("Cep", Trim(LimparStrToInteger(e.Cep)))
          .Txt("Estado", SemAcentos(e.SiglaEstado));
      arq.Gravar(l);
    }

    ++qtdRegLote;
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", qtdRegLote)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", Primeiro(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DataReal", r.DataPgto);
      arq.Gravar(l);
    }
    ++qtdRegLote;
    ++qtdTotalRegB;
    {
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", qtdRegLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
      arq.Gravar(l);
    }
  }
  // Written in every run, also without payees (batch "0000").
  trailerLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco)
        .Num("QtdLotes", qtdLote)
        .Num("QtdRegistros", dados.TotalLinhas + qtdTotalRegB + 2 * qtdLote);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
