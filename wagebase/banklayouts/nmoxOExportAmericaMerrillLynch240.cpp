/*
 * Groups the payees by operation code and writes one batch for each group, with two detail records
 * per payee. Executar installs a callback that answers with a payee's operation code, has the
 * payment data generated and passes it on with the establishment's address. GravarArquivo does the
 * grouping first and only then creates the file writer, so a failure there comes before any
 * record. The code of a batch also decides the clearing house and purpose codes of its payees.
 * Batch totals and the line count are kept by the writer and read when the trailers are filled.
 */
#include "wagebase/banklayouts/nmoxOExportAmericaMerrillLynch240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Bank of America Merrill Lynch 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  // The static table is built once and shared by later calls. Position 58 is blank here, so the
  // agency digit is given only in the batch headers.
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Texto, "Convenio"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {164, 166, K::Literal, "VersaoLeiaute", "084"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  // Service and operation codes are fields to fill rather than fixed text, because the operation
  // code changes from batch to batch.
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {12, 13, K::Codigo, "CodigoOperacao"},
       {33, 52, K::Texto, "Convenio"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  // NumeroDocumento has 16 positions, 74 to 89, which is exactly the length that the parts built
  // by the method of that name add up to.
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 89, K::Codigo, "NumeroDocumento"},
       {90, 93, K::Brancos, "Brancos"},
       {155, 162, K::Zeros, "DataReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  // Positions 128 to 232 are fixed here, so the writing code gives this record only the CPF and
  // the address, and no date or value.
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{128, 210, K::Zeros, "Zeros"},
       {211, 226, K::Brancos, "Brancos"},
       {227, 232, K::Literal, "Zeros", "000000"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"}});
  return r;
}
// clang-format on

std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

// A number zero-filled to `n` digits for the file name; refused when wider.
std::string NumeroNome(std::int64_t valor, int n, const char* campo) {
  // For four digits, 12 gives "0012" and 12345 is refused. Negative values are tested apart, since
  // "-5" would pass on length alone. The test also has to precede the subtraction below, which is
  // unsigned and would wrap for a wider number.
  const std::string s = std::to_string(valor);
  if (valor < 0 || static_cast<int>(s.size()) > n)
    throw Exception("Leiaute " + std::string(kLeiaute) + ": " + campo + " " + s + " não cabe em " +
                    std::to_string(n) + " dígitos do nome do arquivo. Arquivo não gerado.");
  return std::string(static_cast<std::size_t>(n) - s.size(), '0') + s;
}

// Kind letter of the document number.
std::string LetraDocumento(const TRegE& r) {
  // The tests run in order of precedence: a key starting with a capital "T" gives "M" even for
  // category 111, and category 111 gives "I" whatever the calculation type.
  if (r.ChaveFavorecido.rfind("T", 0) == 0) return "M";
  if (r.CategeSocial == 111) return "I";
  switch (r.CodigoTipoCalc) {
    case 7:
    case 9:
      return "C";
    case 8:
      return "A";
    case 10:
      return "L";
    case 12:
      return "P";
    case 15:
      return "G";
    case 20:
      return "D";
    case 21:
      return "F";
    case 0:
      return "O";
    // Calculation types not listed share the letter of the "T" keys, so "M" alone does not tell
    // the two apart.
    default:
      return "M";
  }
}

}  // namespace

// Only type 3 looks at the amounts, and the comparison is strict: with a threshold of 1000.00, a
// credit of 999.99 gives "03" and one of 1000.00 gives "41". Types not listed give "00".
std::string TmoxOExportAmericaMerrillLynch240::PegarCodigoOper(int tipoConta, double valorCredito,
                                                               double valorTransfEletronica) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return valorTransfEletronica > valorCredito ? "03" : "41";
    case 6:
      return "02";
    default:
      return "00";
  }
}

// One digit gets a leading zero, so 5 becomes "05", while 30 stays "30". Zero never reaches the
// padding.
std::string TmoxOExportAmericaMerrillLynch240::PegarCodigoTipoPgto(int identifServico) {
  if (identifServico == 0) return "98";
  const std::string s = std::to_string(identifServico);
  return s.size() >= 2 ? s : "0" + s;
}

// Key "F00001234", calculation type 0, a category other than 111, payment on 5 March and
// beneficiary 3 give "FO05030300001234". The 16 characters hold as long as the beneficiary has at
// most two digits and the rest of the key at most eight, because the padding only lengthens.
std::string TmoxOExportAmericaMerrillLynch240::NumeroDocumento(const TRegE& r) {
  const std::string& chave = r.ChaveFavorecido;
  const std::string resto = chave.size() > 1 ? chave.substr(1) : std::string();
  const std::string benef = std::to_string(r.CodigoBenef);
  return Copy(chave, 1, 1) + LetraDocumento(r) + FormatDateTime("ddmm", r.DataPgto) +
         (benef.size() < 2 ? "0" + benef : benef) +
         (resto.size() < 8 ? std::string(8 - resto.size(), '0') + resto : resto);
}

// Company 1, establishment 2 and sequence 37 give "BOAML0001000200037.TXT". The fixed widths keep
// the three numbers apart in the name; a number too wide for its place raises an exception instead
// of a name.
std::string TmoxOExportAmericaMerrillLynch240::CriarNomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "BOAML" + NumeroNome(CodigoEmpresa, 4, "a empresa") +
                                             NumeroNome(CodigoEstab, 4, "o estabelecimento") +
                                             NumeroNome(dados.NumeroSeqArq, 5, "a sequência do arquivo") +
                                             ".TXT");
}

TnEnderecoAmericaMerrillLynch240 TmoxOExportAmericaMerrillLynch240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, true);
}

void TmoxOExportAmericaMerrillLynch240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) {
    // With a threshold of 0, type 3 answers "41" for any credit of zero or more. That serves to
    // tell whether a form exists; the choice between "03" and "41" is made in GravarArquivo with
    // the payee's own threshold. The callback has to be in place before GerarDados runs.
    return PegarCodigoOper(r.TipoConta, r.ValorEvento, 0);
  };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

// Returns an empty string when there are no payees. Otherwise every payee gets a segment A
// followed by a segment B in the batch of its code, even if payees of other codes stand between
// them in the payment data.
std::string TmoxOExportAmericaMerrillLynch240::GravarArquivo(const TArqSal& dados,
                                                             const TnEnderecoAmericaMerrillLynch240& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;

  // The payees grouped by operation code before anything is written.
  std::vector<TnLoteCredito> lotes;
  // Only the grouping is covered by these handlers, so errors raised later, while writing, leave
  // without the added prefix. The EAbort handler stands first because handlers are tried in order
  // and the general one would replace the exception with another type.
  try {
    std::vector<std::string> codigos;
    for (int i = 0; i < dados.TotalRegE(); ++i) {
      const TRegE& r = dados.GetRegE(i);
      // Exactly one code is pushed per payee, so a position in this list is also the payee's index
      // in the payment data. The groups' Indices rely on that.
      codigos.push_back(PegarCodigoOper(r.TipoConta, r.ValorEvento, dados.LimiarTed(r)));
    }
    lotes = AgruparLotes(codigos);
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    throw Exception(std::string("Ocorreu erro na geração do arquivo. ") + e.what());
  }

  TnArquivoLeiaute arq(kLeiaute, CriarNomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dados.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  // Address block of the batch headers, without accents.
  const std::string logradouro = SemAcentos(estab.DescrTipoLograd + " " + estab.Endereco);
  const std::string cep = TrimLeft(LimparStrToInteger(estab.Cep, ""));

  int lote = 0;
  for (const TnLoteCredito& grupo : lotes) {
    ++lote;
    int registrosLote = 0;
    // The batch header is written under the first payee of the group, so a group must never be
    // empty.
    arq.SetFavorecido(dados.GetRegE(grupo.Indices.front()).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", PegarCodigoTipoPgto(dados.IdentifServico))
          .Txt("CodigoOperacao", grupo.Chave)
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", SemAcentos(estab.Numero))
          .Txt("Complemento", SemAcentos(estab.Complemento))
          .Txt("Cidade", SemAcentos(estab.NomeMunic))
          .Txt("Cep", cep)
          .Txt("Estado", SemAcentos(estab.SiglaEstado));
      arq.Gravar(l);
    }
    // Derived from the batch's code, so all payees of a batch share it: "03" gives "700", "41"
    // gives "018" and the other codes "000".
    const std::string camara = grupo.Chave == "03" ? "700" : grupo.Chave == "41" ? "018" : "000";
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      const bool f = r.ChaveFavorecido.rfind("F", 0) == 0;
      // At most one of the two purposes is filled. In a "700" batch a key starting with "F" gets
      // "06" and the others stay empty; in a "018" batch "F" gets "00004" and the others "00101".
      // In a "000" batch both are empty.
      const std::string doc = camara == "700" && f ? "06" : "";
      const std::string ted = camara == "018" ? (f ? "00004" : "00101") : "";
      {
        auto l = arq.Linha(SegmentoA());
        // One sequence runs through both segments and restarts in each batch: the first payee has
        // 1 and 2, the second 3 and 4.
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++registrosLote)
            .Txt("CodigoCamara", camara)
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
            .Txt("Nome", r.Nome)
            .Txt("NumeroDocumento", NumeroDocumento(r))
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Txt("FinalidadeDoc", doc)
            .Txt("FinalidadeTed", ted);
        arq.Gravar(l);
      }
      {
        auto l = arq.Linha(SegmentoB());
        // Comes right after the payee's segment A and takes the next number of the same sequence.
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++registrosLote)
            .Num("CpfFunc", r.CpfFunc)
            .Txt("Endereco", r.Logradouro + " " + r.Endereco)
            .Txt("NumeroEnder", r.NumeroEnder)
            .Txt("ComplEnder", r.ComplEnder)
            .Txt("Bairro", r.Bairro)
            .Txt("NomeMunic", r.NomeMunic)
            .Num("CEP", r.CEP)
            .Txt("SiglaEstado", r.SiglaEstado);
        arq.Gravar(l);
      }
    }
    // The trailer belongs to no single payee, so the key of the last one is emptied first.
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    // The counter holds segments, not payees, and 2 is added for the batch's header and trailer:
    // two payees give 4 + 2 = 6. The total is read here and cleared only after the line is
    // written, or the next batch would include it.
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    // The trailer counts itself through the added 1, and the last batch number serves as the
    // number of batches.
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  // The notices follow the conclusion of the file, so they are not added when it fails.
  arq.Concluir();
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
