#include "wagebase/banklayouts/LeiauteCredito.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/Dadossalario.h"

TnMesclagemCreditos::TnMesclagemCreditos(const TArqSal& dados, bool chaveComConta, TnMomento momento)
    : comConta_(chaveComConta), momento_(momento) {
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (r.Tipo != "F") continue;
    Total& t = totais_[Chave(r)];
    t.Valor += r.ValorEvento;
    ++t.Registros;
  }
}

TRecordFuncs TnMesclagemCreditos::Chave(const TRegE& r) const {
  TRecordFuncs k;
  k.CodigoEmpresa = r.CodigoEmpresa;
  k.CodigoFuncContr = r.Codigo;
  k.TipoGeracao = r.Tipo;
  if (comConta_) k.NumeroConta = r.NumeroConta;
  k.DataCredito = r.DataPgto;
  return k;
}

bool TnMesclagemCreditos::Credito(const TRegE& r, double& valor) {
  valor = r.ValorEvento;
  if (r.Tipo != "F") return true;
  auto it = totais_.find(Chave(r));
  if (it == totais_.end()) return true;  // a record the totals did not see
  Total& t = it->second;
  ++t.Vistos;
  // The credit goes out once per key. Counting the records (rather than
  // comparing a running floating-point sum with the total) finds the
  // completing record whatever order the records are visited in.
  const bool escreve = momento_ == TnMomento::NaPrimeira ? t.Vistos == 1 : t.Vistos == t.Registros;
  if (!escreve) return false;
  valor = t.Valor != 0 ? t.Valor : r.ValorEvento;
  return true;
}

std::vector<TnLoteCredito> AgruparLotes(const std::vector<std::string>& chaves) {
  std::vector<TnLoteCredito> lotes;
  std::map<std::string, std::size_t> posicao;
  for (std::size_t i = 0; i < chaves.size(); ++i) {
    auto [it, novo] = posicao.emplace(chaves[i], lotes.size());
    if (novo) lotes.push_back({chaves[i], {}});
    lotes[it->second].Indices.push_back(static_cast<int>(i));
  }
  return lotes;
}

pl::TDateTime HoraGeracaoArquivo() { return pl::ModoTeste() ? pl::EncodeTime(1, 1, 1) : pl::HoraAtual(); }

TnEnderecoEstab LerEnderecoEstabelecimento(int codigoEmpresa, int codigoEstab, bool exigeCadastros) {
  const std::string juncao = exigeCadastros ? "JOIN " : "LEFT JOIN ";
  auto ds = pl::ExecutarSQL(
      "SELECT T.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, E.ENDERESTAB AS ENDERECOESTAB, E.NUMENDERESTAB, "
      "E.COMPLENDERESTAB, E.BAIRROENDERESTAB, E.CEPENDERESTAB, M.NOMEMUNIC, E.SIGLAESTADO "
      "FROM ESTAB E " +
          juncao + "MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = E.CODIGOMUNIC " + juncao +
          "TIPOLOGRADOURO T ON T.CODIGOTIPOLOGR = E.CODIGOTIPOLOGR "
          "WHERE E.CODIGOEMPRESA = :pCodigoEmpresa AND E.CODIGOESTAB = :pCodigoEstab",
      pl::VarArrayOf({codigoEmpresa, codigoEstab}));
  TnEnderecoEstab e;
  if (ds->IsEmpty()) return e;
  e.DescrTipoLograd = ds->FieldByName("DESCRTIPOLOGRAD")->AsString();
  e.Endereco = ds->FieldByName("ENDERECOESTAB")->AsString();
  e.Numero = ds->FieldByName("NUMENDERESTAB")->AsString();
  e.Complemento = ds->FieldByName("COMPLENDERESTAB")->AsString();
  e.Bairro = ds->FieldByName("BAIRROENDERESTAB")->AsString();
  e.Cep = ds->FieldByName("CEPENDERESTAB")->AsString();
  e.NomeMunic = ds->FieldByName("NOMEMUNIC")->AsString();
  e.SiglaEstado = ds->FieldByName("SIGLAESTADO")->AsString();
  return e;
}

std::string FormaIniciacaoPix(std::string_view tipoChaveArmazenado) {
  std::size_t i = 0, f = tipoChaveArmazenado.size();
  while (i < f && tipoChaveArmazenado[i] == ' ') ++i;
  while (f > i && tipoChaveArmazenado[f - 1] == ' ') --f;
  if (i == f || f - i > 9) return "";
  int n = 0;
  for (std::size_t k = i; k < f; ++k) {
    const char c = tipoChaveArmazenado[k];
    if (c < '0' || c > '9') return "";
    n = n * 10 + (c - '0');
  }
  switch (n) {
    case 1: return "01";
    case 2: return "02";
    case 3: return "03";
    case 4: return "05";
    case 5: return "04";
    default: return "";
  }
}

std::string FormaIniciacaoPix(const TRegE& r) {
  const auto preenchido = [](const std::string& t) { return t.find_first_not_of(' ') != std::string::npos; };
  // The key of kind 1, or the QR code's of kind 2.
  if (r.TipoPix == 0 || !(preenchido(r.ChavePix) || (r.TipoPix == 2 && preenchido(r.ChavePixQRCODE)))) return "05";
  const std::string forma = FormaIniciacaoPix(r.TipoChavePix);
  return FormaComChavePix(forma) ? forma : "05";
}
