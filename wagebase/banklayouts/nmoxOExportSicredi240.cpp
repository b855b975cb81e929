#include "wagebase/banklayouts/nmoxOExportSicredi240.h"

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Sicredi CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r("Header de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 52, K::Texto, "NumeroContrato"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Texto, "DigitoAgencia"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 132, K::Literal, "NomeBanco", "SICREDI"},
       {133, 142, K::Brancos, "Brancos"},
       {143, 143, K::Literal, "CodigoRemessa", "1"},
       {144, 151, K::Data, "DataGerac", "ddmmyyyy"},
       {152, 157, K::Data, "HoraGeracao", "hhnnss"},
       {158, 163, K::Numero, "NumeroSeqArq"},
       {164, 166, K::Literal, "VersaoLeiaute", "082"},
       {167, 171, K::Literal, "Densidade", "01600"},
       {172, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r("Header de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "1"},
       {9, 9, K::Literal, "Operacao", "C"},
       {10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "FormaLancamento"},
       {14, 16, K::Literal, "VersaoLote", "042"},
       {17, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 52, K::Texto, "NumeroContrato"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Texto, "DigitoAgencia"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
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
       {14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {21, 23, K::Numero, "BancoFavorecido"},
       {24, 28, K::Numero, "NumeroAgencia"},
       {29, 29, K::Texto, "DigitoAgencia"},
       {30, 41, K::Numero, "NumeroConta"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {44, 73, K::Texto, "Nome"},
       {74, 93, K::Codigo, "ChaveFavorecido"},
       {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
       {102, 104, K::Literal, "Moeda", "BRL"},
       {105, 119, K::Zeros, "QuantidadeMoeda"},
       {120, 134, K::Credito, "ValorEvento"},
       {135, 154, K::Brancos, "NossoNumero"},
       {155, 162, K::Zeros, "DataReal"},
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
       {126, 127, K::Codigo, "SiglaEstado"},
       {128, 210, K::Zeros, "Zeros"},
       {211, 225, K::Brancos, "Brancos"},
       {226, 226, K::Literal, "Aviso", "0"},
       {227, 232, K::Codigo, "Razao6"},
       {233, 240, K::Codigo, "Razao8"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r("Trailer de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "5"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdRegistros"},
       {24, 41, K::Numero, "SomaValores"},
       {42, 59, K::Zeros, "SomaMoeda"},
       {60, 65, K::Zeros, "AvisoDebito"},
       {66, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r("Trailer de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdLotes"},
       {24, 29, K::Numero, "QtdRegistros"},
       {30, 35, K::Literal, "QtdContas", "000000"},
       {36, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// The form of posting that groups the batches.
std::string ChaveLote(const TRegE& r, double valorTransfEletronica) {
  switch (r.TipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return valorTransfEletronica > r.ValorEvento ? "03" : "41";
    case 6:
      return "02";
    default:
      return "00";
  }
}

// The first character of a text, or a blank.
std::string Primeiro(const std::string& s) { return s.empty() ? std::string(" ") : Copy(s, 1, 1); }

}  // namespace

std::string TmoxOExportSicredi240::PegarMes(TDateTime data) {
  const int mes = MonthOf(data);
  if (mes == 10) return "O";
  if (mes == 11) return "N";
  if (mes == 12) return "D";
  return std::to_string(mes);
}

std::string TmoxOExportSicredi240::NomeArquivo(const TArqSal& dados) const {
  const std::string dia = FormatDateTime("dd", dados.DataGerac);
  std::string nome;
  if (ModoTeste()) {
    nome = PreencherDireita(dados.NumeroContrato, 3, "0") + dia + PegarMes(dados.DataGerac) + ".REM";
  } else if (Length(dados.NumeroContrato) <= 3) {
    nome = PreencherDireita(dados.NumeroContrato, 3, "0") + dia + PegarMes(dados.DataGerac) + "00.REM";
  } else {
    nome = PreencherDireita(dados.NumeroContrato, 4, "0") + dia + "00.REM";
  }
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

TnEnderecoEstabSicredi TmoxOExportSicredi240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TmoxOExportSicredi240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

std::string TmoxOExportSicredi240::GravarArquivo(const TArqSal& dados, const TnEnderecoEstabSicredi& estab) {
  // Address block of the batch headers, without accents.
  const std::string logradouro = LimparAcentuacao(Trim(estab.DescrTipoLograd + " " + estab.Endereco));
  const std::string numero = LimparAcentuacao(estab.Numero);
  const std::string complemento = LimparAcentuacao(estab.Complemento);
  const std::string cidade = LimparAcentuacao(estab.NomeMunic);
  const std::string cep = TrimLeft(LimparStrToInteger(estab.Cep));
  const std::string estado = LimparAcentuacao(estab.SiglaEstado);

  const int tipoInscricao = dados.TipoInscr == 3 ? 1 : dados.TipoInscr;
  const std::string numeroInscricao = dados.TipoInscr == 3 ? dados.InscrFederalSocio : dados.InscrFederal;
  const int seqArquivo = nConfig().GetEhDataFixa() ? 1 : dados.NumeroSeqArq;
  const bool razaoVazia = Trim(dados.Razao).empty();

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  TnmoxUtilsExportSal codigos;

  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", Primeiro(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", Primeiro(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual())
        .Num("NumeroSeqArq", seqArquivo);
    arq.Gravar(l);
  }

  std::string chaveAberta;
  int lote = 0, registrosLote = 0, lotes = 0, favorecidos = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    codigos.TipoConta = r.TipoConta;
    codigos.ValorCredito = r.ValorEvento;
    codigos.ValorTransfEletronica = dados.ValorTransfEletronica;
    arq.SetFavorecido(r.ChaveFavorecido);

    const std::string chave = ChaveLote(r, dados.ValorTransfEletronica);
    if (chave != chaveAberta) {
      if (!chaveAberta.empty()) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      chaveAberta = chave;
      ++lote;
      ++lotes;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("TipoServico", r.CodigoBanco != dados.CodigoBanco ? "20" : "30")
          .Txt("FormaLancamento", chave)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", Primeiro(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", Primeiro(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", numero)
          .Txt("Complemento", complemento)
          .Txt("Cidade", cidade)
          .Txt("Cep", cep)
          .Txt("Estado", estado);
      arq.Gravar(l);
    }

    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Txt("CodigoCamara", codigos.PegarCodigoCamera())
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", Primeiro(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", Primeiro(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      ++favorecidos;
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Txt("Razao6", razaoVazia ? "      " : "000000")
          .Txt("Razao8", razaoVazia ? "        " : "00000000");
      arq.Gravar(l);
    }
  }
  if (!chaveAberta.empty()) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + favorecidos + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
