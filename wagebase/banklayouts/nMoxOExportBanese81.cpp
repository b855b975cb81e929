#include "wagebase/banklayouts/nMoxOExportBanese81.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/Dadossalario.h"

using pl::TRecord;

namespace {

// One run: the payment data and the counters of the vouchers.
struct Execucao {
  const TArqSal& dados;
  int indice = 0;
  int seqCredito = 0;
  int seqDebito = 0;
  int linhas = 0;
  std::int64_t centavosCredito = 0;

  std::string Quem() const {
    if (indice >= dados.TotalRegE()) return "da empresa";
    const TRegE& r = dados.GetRegE(indice);
    return "do favorecido " + r.ChaveFavorecido + " (" + r.Nome + ")";
  }
  [[noreturn]] void NaoCabe(const std::string& valor, const char* campo, int largura,
                            const TRecord* r) const {
    throw pl::Exception("O valor '" + valor + "' " + Quem() + " não cabe no campo " + campo + " (tamanho " +
                        std::to_string(largura) + ") da linha '" + r->GetName() + "'.");
  }
  // "0" on the left up to the width; refused when longer.
  std::string Zeros(const std::string& v, int largura, const char* campo, const TRecord* r) const {
    if (pl::Length(v) > largura) NaoCabe(v, campo, largura, r);
    return pl::PreencherEsquerda(v, largura, "0");
  }
  // Cents in 13 digits, whatever the number format.
  std::string Centavos(std::int64_t c, const char* campo, const TRecord* r) const {
    if (c < 0) NaoCabe(pl::FormatFloat("0.00", static_cast<double>(c) / 100), campo, 13, r);
    return Zeros(std::to_string(c), 13, campo, r);
  }
};

void Campo(TRecord* r, const char* nome, int largura, char preench = ' ') {
  r->CreateFieldToString(nome, largura, preench, pl::taLeftJustify, true, false);
}

void Set(TRecord* r, const char* nome, const std::string& v) { r->FieldByName(nome)->SetAsString(v); }

}  // namespace

std::string TmoxOExportBanese81::GetTipoConta(const TArqSal& dados) {
  const int tipo = dados.TipoInscr == 3 ? dados.TipoInscrSocio : dados.TipoInscr;
  if (tipo == 1) return "01";
  if (tipo == 2) return "03";
  return {};
}

std::string TmoxOExportBanese81::GetTipoContaDebito(const TArqSal& dados) {
  if (dados.TipoInscr == 1) return "01";
  if (dados.TipoInscr == 2) return "03";
  return {};
}

bool TmoxOExportBanese81::ComTerceiros(const TArqSal& dados) {
  return dados.GerarValor.find('4') != std::string::npos;
}

std::string TmoxOExportBanese81::GetHistoricoCredito(const TArqSal& dados, const TRegE& r) {
  if (ComTerceiros(dados)) return "120";
  return r.Tipo == "P" ? "093" : "004";
}

std::string TmoxOExportBanese81::GetHistoricoDebito(const TArqSal& dados) {
  return ComTerceiros(dados) ? "661" : "648";
}

std::string TmoxOExportBanese81::GetVinculoCredito(const TArqSal& dados, const TRegE& r) {
  if (ComTerceiros(dados)) return "06";
  if (r.CodigoTipoContr == 5) return "07";
  if (r.CodigoTipoContr == 11) return {};
  return "01";
}

std::string TmoxOExportBanese81::GetCpfFunc(const TRegE& r) {
  return pl::PreencherEsquerda(std::to_string(r.CpfFunc), 15, "0");
}

std::string TmoxOExportBanese81::GetMatriculaFunc(const TArqSal& dados, const TRegE& r) {
  if (ComTerceiros(dados) || r.Tipo == "P") return GetCpfFunc(r);
  return pl::PreencherEsquerda(std::to_string(r.Codigo), 15, "0");
}

int TmoxOExportBanese81::ProximaSeqCredito(int anterior) { return anterior >= 999 ? 1 : anterior + 1; }

std::string TmoxOExportBanese81::NomeArquivo(const TArqSal& dados) const {
  const std::string inscr = pl::LimparStrToInteger(dados.InscrFederal);
  return CaminhoArquivoLeiaute(PastaArq,
                               pl::ModoTeste() ? inscr + ".txt" : inscr + "-" + ComDigitos(NSA, 3) + ".txt");
}

void TmoxOExportBanese81::Executar() {
  TmoxOExportBase::Executar();
  GetGerarSalario().GerarEventos = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  if (!dados || dados->TotalRegE() <= 0) {
    GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + GravarArquivo(*dados));
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

std::string TmoxOExportBanese81::GravarArquivo(const TArqSal& dados) {
  Execucao x{dados};
  const std::string caminho = NomeArquivo(dados);
  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });
  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetSeparador("");
  auto nao = [](pl::TFilerFile*, TRecord*, bool& mais) { mais = false; };
  const std::string data = pl::FormatDateTime("yyyymmdd", dados.DataPgto);

  // Company header.
  TRecord* h = g.GetRecords().CreateRecord("Tipo0");
  Campo(h, "REGISTRO", 1);
  Campo(h, "AGENCIA", 3);
  Campo(h, "LOTE", 3);
  Campo(h, "ORDEM", 3, '\0');
  Campo(h, "FITA", 6);
  Campo(h, "LANCAMENTO", 8);
  Campo(h, "CODIGO_AGENCIA", 3);
  Campo(h, "TIPO_CONTA", 2);
  Campo(h, "NUMERO_CONTA", 6);
  Campo(h, "DIGITO_CONTA", 1);
  Campo(h, "TIPO_CONVENIO", 1, '1');
  Campo(h, "CODIGO_CONVENIO", 2);
  Campo(h, "AGENCIA_ORIGEM", 3);
  Campo(h, "TIPO_MOEDA", 1, '1');
  Campo(h, "VAGO", 6);
  Campo(h, "VERSAO", 3);
  Campo(h, "VAGO2", 29);
  h->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.linhas;
    const std::string agencia = x.Zeros(std::to_string(dados.AgenciaEmpresa), 3, "CODIGO_AGENCIA", r);
    Set(r, "REGISTRO", "0");
    Set(r, "AGENCIA", "000");
    Set(r, "LOTE", "000");
    Set(r, "ORDEM", "000");
    Set(r, "FITA", "CCO606");
    Set(r, "LANCAMENTO", data);
    Set(r, "CODIGO_AGENCIA", agencia);
    Set(r, "TIPO_CONTA", GetTipoConta(dados));
    Set(r, "NUMERO_CONTA", x.Zeros(dados.CodigoConta, 6, "NUMERO_CONTA", r));
    Set(r, "DIGITO_CONTA", dados.DigitoConta);
    Set(r, "TIPO_CONVENIO", "1");
    Set(r, "CODIGO_CONVENIO", x.Zeros(dados.NumeroContrato, 2, "CODIGO_CONVENIO", r));
    Set(r, "AGENCIA_ORIGEM", agencia);
    Set(r, "TIPO_MOEDA", "1");
    Set(r, "VERSAO", "V30");
  });
  h->SetOnNextRecord(nao);

  // Credit vouchers, one per payee.
  TRecord* c = h->GetRecords().CreateRecord("Tipo1");
  Campo(c, "REGISTRO", 1);
  Campo(c, "AGENCIA", 3);
  Campo(c, "LOTE", 3);
  Campo(c, "ORDEM", 3);
  Campo(c, "TIPO_CONTA", 2);
  Campo(c, "NUMERO_CONTA", 6);
  Campo(c, "DIGITO_CONTA", 1);
  Campo(c, "LANCAMENTO", 8);
  Campo(c, "HISTORICO", 3);
  Campo(c, "DOCUMENTO", 6);
  Campo(c, "VALOR", 13);
  Campo(c, "CPF", 15);
  Campo(c, "VINCULO", 2);
  Campo(c, "MATRICULA", 15);
  c->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    if (x.indice >= dados.TotalRegE()) {
      pular = true;
      return;
    }
    const TRegE& e = dados.GetRegE(x.indice);
    const std::int64_t centavos = CentavosDe(e.ValorEvento);
    const std::string valor = x.Centavos(centavos, "VALOR", r);
    const std::string cpf = GetCpfFunc(e);
    if (pl::Length(cpf) > 15) x.NaoCabe(cpf, "CPF", 15, r);
    Set(r, "REGISTRO", "1");
    Set(r, "AGENCIA", x.Zeros(std::to_string(e.NumeroAgencia), 3, "AGENCIA", r));
    Set(r, "LOTE", "701");
    Set(r, "TIPO_CONTA", "01");
    Set(r, "NUMERO_CONTA", x.Zeros(e.NumeroConta, 6, "NUMERO_CONTA", r));
    Set(r, "DIGITO_CONTA", e.DigitoConta);
    Set(r, "LANCAMENTO", data);
    Set(r, "HISTORICO", GetHistoricoCredito(dados, e));
    Set(r, "DOCUMENTO", "000000");
    Set(r, "VALOR", valor);
    Set(r, "CPF", cpf);
    Set(r, "VINCULO", GetVinculoCredito(dados, e));
    Set(r, "MATRICULA", x.Zeros(GetMatriculaFunc(dados, e), 15, "MATRICULA", r));
    // Counters last: a refused value changes none of them.
    x.seqCredito = ProximaSeqCredito(x.seqCredito);
    Set(r, "ORDEM", pl::PreencherEsquerda(std::to_string(x.seqCredito), 3, "0"));
    x.centavosCredito += centavos;
    ++x.linhas;
  });
  c->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indice;
    mais = x.indice < dados.TotalRegE();
  });

  // Debit voucher: the total of the credits written.
  TRecord* d = h->GetRecords().CreateRecord("Tipo2");
  Campo(d, "REGISTRO", 1);
  Campo(d, "AGENCIA", 3);
  Campo(d, "LOTE", 3);
  Campo(d, "ORDEM", 3);
  Campo(d, "TIPO_CONTA", 2);
  Campo(d, "NUMERO_CONTA", 6);
  Campo(d, "DIGITO_CONTA", 1);
  Campo(d, "LANCAMENTO", 8);
  Campo(d, "HISTORICO", 3);
  Campo(d, "DOCUMENTO", 6);
  Campo(d, "VALOR", 13);
  Campo(d, "CPFCNPJ", 15);
  Campo(d, "VINCULO", 2);
  Campo(d, "MATRICULA", 15);
  d->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.linhas;
    x.seqDebito = x.seqCredito + 1 > 999 ? 1 : x.seqCredito + 1;
    Set(r, "REGISTRO", "1");
    Set(r, "AGENCIA", x.Zeros(std::to_string(dados.AgenciaEmpresa), 3, "AGENCIA", r));
    Set(r, "LOTE", "701");
    Set(r, "ORDEM", pl::PreencherEsquerda(std::to_string(x.seqDebito), 3, "0"));
    Set(r, "TIPO_CONTA", GetTipoContaDebito(dados));
    Set(r, "NUMERO_CONTA", x.Zeros(dados.CodigoConta, 6, "NUMERO_CONTA", r));
    Set(r, "DIGITO_CONTA", dados.DigitoConta);
    Set(r, "LANCAMENTO", data);
    Set(r, "HISTORICO", GetHistoricoDebito(dados));
    Set(r, "DOCUMENTO", "000000");
    Set(r, "VALOR", x.Centavos(x.centavosCredito, "VALOR", r));
    Set(r, "CPFCNPJ", std::string(15, '0'));
    Set(r, "VINCULO", "00");
    Set(r, "MATRICULA", std::string(15, '0'));
  });
  d->SetOnNextRecord(nao);

  // Trailer: the lines of the file and the credits and the debit together.
  TRecord* t = h->GetRecords().CreateRecord("Tipo3");
  Campo(t, "REGISTRO", 1);
  Campo(t, "AGENCIA", 3);
  Campo(t, "LOTE", 3);
  Campo(t, "ORDEM", 3);
  Campo(t, "TOTAL_REGISTRO", 5);
  Campo(t, "VALOR", 15);
  Campo(t, "VAGO", 51);
  t->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.linhas;
    Set(r, "REGISTRO", "9");
    Set(r, "AGENCIA", "999");
    Set(r, "LOTE", "999");
    Set(r, "ORDEM", "999");
    Set(r, "TOTAL_REGISTRO", x.Zeros(std::to_string(x.linhas), 5, "TOTAL_REGISTRO", r));
    Set(r, "VALOR", x.Centavos(2 * x.centavosCredito, "VALOR", r));
  });
  t->SetOnNextRecord(nao);

  ExecutarGeradorLeiaute(g, "Banese 81");
  return caminho;
}
