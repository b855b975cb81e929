#include "wagebase/banklayouts/nMoxOExportBanpara.h"

#include <cstdint>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/Dadossalario.h"

using pl::TRecord;

namespace {

using Registro = TRecord*;

void Texto(Registro r, const char* nome, int largura, char preench = ' ',
           pl::TAlignment alinhamento = pl::taLeftJustify) {
  r->CreateFieldToString(nome, largura, preench, alinhamento);
}
void Numero(Registro r, const char* nome, int largura) { r->CreateFieldToNumeric(nome, largura); }
void Data(Registro r, const char* nome, const char* padrao) { r->CreateFieldToDate(nome, padrao, 8); }

// Who a refusal names: the payee of a detail, else the company.
std::string Quem(const TArqSal& d, int indice, const TRecord* r) {
  if (r->GetName() != "DETAIL" || indice >= d.TotalRegE()) return "da empresa";
  const TRegE& e = d.GetRegE(indice);
  return "do favorecido " + e.ChaveFavorecido + " (" + e.Nome + ")";
}

// Sets a code or number field, refused (never cut) when it does not fit.
void Colocar(const TArqSal& d, int indice, Registro r, const char* nome, const std::string& valor) {
  pl::TColuna* c = r->FieldByName(nome);
  const std::string medido =
      c->GetTipo() == pl::TTipoColuna::Numerico ? pl::LimparStrToInteger(valor) : valor;
  if (pl::Length(medido) > c->GetWidth())
    throw pl::Exception("O valor '" + valor + "' " + Quem(d, indice, r) + " não cabe no campo '" + nome +
                        "' (tamanho " + std::to_string(c->GetWidth()) + ") do registro '" + r->GetName() +
                        "' do leiaute Banpará.");
  c->SetAsString(valor);
}

// Cents of an amount, refused when negative.
std::int64_t CentavosPositivos(const TArqSal& d, int indice, const TRecord* r, double valor) {
  const std::int64_t c = CentavosDe(valor);
  if (c < 0)
    throw pl::Exception("O valor " + pl::FormatFloat("0.00", valor) + " " + Quem(d, indice, r) +
                        " é negativo e não pode ser creditado pelo leiaute Banpará.");
  return c;
}

}  // namespace

std::string TMoxOExportBanpara::PegarProduto(const TRegE& r) {
  switch (r.TipoConta) {
    case 1:
      return "010";
    case 3:
      return "015";
    case 4:
      return "040";
    default:
      // A placeholder code would go to the bank as a product: the payee is refused.
      throw pl::Exception("O favorecido " + r.ChaveFavorecido + " (" + r.Nome + ") tem o tipo de conta " +
                          std::to_string(r.TipoConta) +
                          ", sem produto no leiaute Banpará (aceitos os tipos 1, 3 e 4).");
  }
}

std::string TMoxOExportBanpara::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "f" + ComDigitos(dados.IdentifServico, 2) +
                                             pl::FormatDateTime("ddmmyyyy", dados.DataGerac) + ".txt");
}

void TMoxOExportBanpara::ConfigurarGerador(pl::TGeneratorFile& g, const TArqSal& dados) const {
  const std::string caminho = NomeArquivo(dados);
  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetDelimitador("");
}

void TMoxOExportBanpara::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no product here stays out, named,
  // instead of refusing the file of the others.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) {
    return r.TipoConta == 1 || r.TipoConta == 3 || r.TipoConta == 4 ? PegarProduto(r) : std::string();
  };
  Indice = 0;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  Exportar(*dados);
}

void TMoxOExportBanpara::Exportar(const TArqSal& dados) {
  if (dados.TotalRegE() <= 0) {
    GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + GravarArquivo(dados));
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

std::string TMoxOExportBanpara::GravarArquivo(const TArqSal& dados) {
  struct Fim {
    TMoxOExportBanpara& e;
    ~Fim() { e.FDados = nullptr; }
  } fim{*this};
  FDados = &dados;
  Indice = 0;
  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });
  ConfigurarGerador(g, dados);
  CriarRecordsHeader(g);
  CriarRecordsDetail(g);
  CriarRecordsTrailler(g);
  ExecutarGeradorLeiaute(g, "Banpará");
  return CaminhoArquivoLeiaute(PastaArq, g.GetNomeArquivo());
}

void TMoxOExportBanpara::MoreDataRegRecordsDetail(bool& maisDados) {
  ++Indice;
  maisDados = Indice < FDados->TotalRegE();
}

// ---------------------------------------------------------------- 100 positions

void TMoxOExportBanpara::CriarRecordsHeader(pl::TGeneratorFile& g) {
  Registro h = g.GetRecords().CreateRecord("HEADER");
  Numero(h, "TIPO_REG", 15);
  Texto(h, "NOME_ARQ", 9);
  Data(h, "DATA_GERACAO", "YYYYMMDD");
  Data(h, "HORA_GERACAO", "HHMMSS");
  Data(h, "REFER_PGTO", "YYYYMM");
  Texto(h, "FILLER", 56);
  h->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    r->FieldByName("NOME_ARQ")->SetAsString("CREDITOMM");
    r->FieldByName("DATA_GERACAO")->SetAsDateTime(FDados->DataGerac);
    r->FieldByName("HORA_GERACAO")->SetAsDateTime(HoraGeracaoArquivo());
    r->FieldByName("REFER_PGTO")->SetAsDateTime(FDados->GetRegE(Indice).CompetCalculo);
  });
}

void TMoxOExportBanpara::CriarRecordsDetail(pl::TGeneratorFile& g) {
  Registro d = g.GetRecords().CreateRecord("DETAIL");
  Numero(d, "EMPRESA", 1);
  Texto(d, "ORGAO", 5, '0', pl::taRightJustify);
  Texto(d, "MATRICULA", 8);
  Texto(d, "FUNCIONAL", 2, '0');
  Numero(d, "CPF", 11);
  Texto(d, "PRODUTO", 3);
  Texto(d, "FUNCIONALIDADE", 2, '0');
  Numero(d, "BANCO", 3);
  Numero(d, "AGENCIA", 4);
  Numero(d, "CONTA", 10);
  Numero(d, "VALOR", 11);
  Numero(d, "SEQ_PGTO", 2);
  Numero(d, "ORGAO_ANTERIOR", 5);
  Texto(d, "FILLER", 27);
  Numero(d, "SEQ_REG", 6);
  d->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    const TArqSal& x = *FDados;
    const TRegE& e = x.GetRegE(Indice);
    const std::string produto = PegarProduto(e);
    Colocar(x, Indice, r, "EMPRESA", "1");
    Colocar(x, Indice, r, "ORGAO", x.NumeroContrato + "01");
    Colocar(x, Indice, r, "MATRICULA", std::to_string(e.Codigo));
    Colocar(x, Indice, r, "CPF", std::to_string(e.CpfFunc));
    Colocar(x, Indice, r, "PRODUTO", produto);
    Colocar(x, Indice, r, "BANCO", std::to_string(e.CodigoBanco));
    Colocar(x, Indice, r, "AGENCIA", std::to_string(e.NumeroAgencia));
    Colocar(x, Indice, r, "CONTA", e.NumeroConta + e.DigitoConta);
    Colocar(x, Indice, r, "VALOR", std::to_string(CentavosPositivos(x, Indice, r, e.ValorEvento)));
    Colocar(x, Indice, r, "SEQ_PGTO", "0");
    Colocar(x, Indice, r, "SEQ_REG", std::to_string(Indice + 1));
  });
  d->SetOnMoreData([this](pl::TFilerFile*, TRecord*, bool& mais) { MoreDataRegRecordsDetail(mais); });
}

namespace {

// Sum of the cents the details wrote (each refused when negative).
std::int64_t SomaCentavos(const TArqSal& d) {
  std::int64_t soma = 0;
  for (int i = 0; i < d.TotalRegE(); ++i) soma += CentavosDe(d.GetRegE(i).ValorEvento);
  return soma;
}

}  // namespace

void TMoxOExportBanpara::CriarRecordsTrailler(pl::TGeneratorFile& g) {
  Registro t = g.GetRecords().CreateRecord("TRAILLER");
  Texto(t, "TIPO_REG", 15, '9');
  Numero(t, "QTDE_REG", 6);
  Numero(t, "SOMA_LIQ", 11);
  Texto(t, "FILLER", 68);
  t->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    const TArqSal& x = *FDados;
    // The records of the file: header, details and this trailer.
    Colocar(x, Indice, r, "QTDE_REG", std::to_string(x.TotalRegE() + 2));
    Colocar(x, Indice, r, "SOMA_LIQ", std::to_string(SomaCentavos(x)));
  });
}

// ---------------------------------------------------------------- 120 positions

void TMoxOExportBanpara120::CriarRecordsHeader(pl::TGeneratorFile& g) {
  Registro h = g.GetRecords().CreateRecord("HEADER");
  Texto(h, "TIPO_REG", 15, '0');
  Texto(h, "NOME_ARQ", 8);
  Numero(h, "COD_EMP", 8);
  Numero(h, "COD_ORG", 8);
  Data(h, "DATA_GERACAO", "YYYYMMDD");
  Data(h, "HORA_GERACAO", "HHMMSS");
  Texto(h, "TIPO_PGTO", 2, '0');
  Data(h, "REFER_PGTO", "YYYYMM");
  Data(h, "PGTO_PROVAVEL", "YYYYMMDD");
  Texto(h, "FILLER", 51);
  h->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    const TArqSal& x = *FDados;
    Colocar(x, Indice, r, "NOME_ARQ", "CREDITO ");
    Colocar(x, Indice, r, "COD_EMP", x.NumeroContrato);
    Colocar(x, Indice, r, "COD_ORG", x.Razao);
    r->FieldByName("DATA_GERACAO")->SetAsDateTime(x.DataGerac);
    r->FieldByName("HORA_GERACAO")->SetAsDateTime(HoraGeracaoArquivo());
    r->FieldByName("REFER_PGTO")->SetAsDateTime(x.GetRegE(Indice).CompetCalculo);
    r->FieldByName("PGTO_PROVAVEL")->SetAsDateTime(DataPgto);
  });
}

void TMoxOExportBanpara120::CriarRecordsDetail(pl::TGeneratorFile& g) {
  Registro d = g.GetRecords().CreateRecord("DETAIL");
  Texto(d, "ZEROS", 8, '0');
  Numero(d, "MATRICULA", 7);
  Numero(d, "BANCO", 3);
  Numero(d, "AGENCIA", 4);
  Numero(d, "CONTA", 10);
  Numero(d, "VALOR", 17);
  Texto(d, "RESERVADO", 17, '0');
  Texto(d, "FILLER", 54);
  d->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    const TArqSal& x = *FDados;
    const TRegE& e = x.GetRegE(Indice);
    Colocar(x, Indice, r, "MATRICULA", std::to_string(e.Codigo));
    Colocar(x, Indice, r, "BANCO", std::to_string(e.CodigoBanco));
    Colocar(x, Indice, r, "AGENCIA", std::to_string(e.NumeroAgencia));
    Colocar(x, Indice, r, "CONTA", e.NumeroConta + e.DigitoConta);
    Colocar(x, Indice, r, "VALOR", std::to_string(CentavosPositivos(x, Indice, r, e.ValorEvento)));
  });
  d->SetOnMoreData([this](pl::TFilerFile*, TRecord*, bool& mais) { MoreDataRegRecordsDetail(mais); });
}

void TMoxOExportBanpara120::CriarRecordsTrailler(pl::TGeneratorFile& g) {
  Registro t = g.GetRecords().CreateRecord("TRAILLER");
  Texto(t, "TIPO_REG", 15, '9');
  Numero(t, "QTDE_REG", 6);
  Numero(t, "SOMA_LIQ", 17);
  Texto(t, "FILLER", 82);
  t->SetOnProcess([this](pl::TFilerFile*, TRecord* r, bool&) {
    const TArqSal& x = *FDados;
    Colocar(x, Indice, r, "QTDE_REG", std::to_string(x.TotalRegE() + 2));
    Colocar(x, Indice, r, "SOMA_LIQ", std::to_string(SomaCentavos(x)));
  });
}
