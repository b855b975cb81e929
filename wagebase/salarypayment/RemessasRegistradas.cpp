#include "wagebase/salarypayment/RemessasRegistradas.h"

#include <map>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"

using namespace pl;

namespace {

constexpr int kEventoLiquido = 5020;

Variant ChaveConta(const TnContaRemessa& c) {
  return VarArrayOf({c.Empresa, c.Estab, c.Banco, c.Agencia, c.Conta, c.Numero});
}

constexpr const char* kCondicaoConta =
    "CODIGOEMPRESA = :e AND CODIGOESTAB = :s AND CODIGOBANCO = :b AND NUMEROAGENCIA = :a AND NUMEROCONTA = "
    ":c "
    "AND NUMEROSEQARQ = :n";

std::int64_t Liquido(int empresa, int contrato, int periodo) {
  auto c = ExecutarSQL(
      "SELECT COALESCE(SUM(VALOREVENTO), 0) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :e AND CODIGOFUNCCONTR "
      "= :f "
      "AND CODIGOPERCALCULO = :p AND CODIGOEVENTO = :v",
      VarArrayOf({empresa, contrato, periodo, kEventoLiquido}));
  return std::llround(c->Fields(0)->AsFloat() * 100);
}

std::string Reais(std::int64_t centavos) {
  return FormatFloat("#,##0.00", static_cast<double>(centavos) / 100);
}

}  // namespace

void RegistrarFavorecidosRemessa(const TnContaRemessa& conta, int periodo,
                                 const std::vector<TnFavorecidoRemessa>& favorecidos) {
  ExecutarSQLDireto(std::string("DELETE FROM REMESSASALARIOFAV WHERE ") + kCondicaoConta, ChaveConta(conta));
  // One row per payee, the amounts of its lines summed.
  std::vector<TnFavorecidoRemessa> unicos;
  for (const TnFavorecidoRemessa& f : favorecidos) {
    auto it = std::find(unicos.begin(), unicos.end(), f);
    if (it == unicos.end())
      unicos.push_back(f);
    else
      it->Centavos += f.Centavos;
  }
  int seq = 0;
  for (const TnFavorecidoRemessa& f : unicos) {
    const Variant liquido =
        f.Tipo == "F" ? Variant(static_cast<double>(Liquido(f.Empresa, f.Codigo, periodo)) / 100) : Variant();
    ExecutarSQLDireto(
        "INSERT INTO REMESSASALARIOFAV (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
        "NUMEROSEQARQ, SEQ, EMPRESAFAV, CODIGOPERCALCULO, TIPO, CODIGO, CODIGOBENEF, VALOR, LIQUIDO) VALUES "
        "(:e, :s, "
        ":b, :a, :c, :n, :q, :ef, :p, :t, :f, :bf, :v, :l)",
        VarArrayOf({conta.Empresa, conta.Estab, conta.Banco, conta.Agencia, conta.Conta, conta.Numero, ++seq,
                    f.Empresa, periodo, f.Tipo, f.Codigo, f.CodigoBenef,
                    static_cast<double>(f.Centavos) / 100, liquido}));
  }
}

std::vector<TnFavorecidoRemessa> FavorecidosDaRemessa(const TnContaRemessa& conta) {
  std::vector<TnFavorecidoRemessa> r;
  auto c = ExecutarSQL(
      std::string("SELECT EMPRESAFAV, TIPO, CODIGO, CODIGOBENEF, VALOR FROM REMESSASALARIOFAV WHERE ") +
          kCondicaoConta + " ORDER BY SEQ",
      ChaveConta(conta));
  for (c->First(); !c->Eof(); c->Next())
    r.push_back({c->Fields(0)->AsInteger(), c->Fields(1)->AsString(), c->Fields(2)->AsInteger(),
                 c->Fields(3)->AsInteger(), std::llround(c->Fields(4)->AsFloat() * 100)});
  return r;
}

std::vector<TnRemessaRegistrada> RemessasDoPeriodo(const std::string& empresas, int periodo) {
  std::vector<TnRemessaRegistrada> r;
  if (periodo <= 0) return r;
  auto c = ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, F.CODIGOESTAB, F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, F.NUMEROSEQARQ, "
      "R.NOMEARQUIVO, R.DATAGERACAO, F.EMPRESAFAV, F.TIPO, F.CODIGO, F.CODIGOBENEF, F.VALOR, F.LIQUIDO "
      "FROM REMESSASALARIOFAV F JOIN REMESSASALARIO R ON R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOESTAB "
      "= "
      "F.CODIGOESTAB AND R.CODIGOBANCO = F.CODIGOBANCO AND R.NUMEROAGENCIA = F.NUMEROAGENCIA AND "
      "R.NUMEROCONTA = "
      "F.NUMEROCONTA AND R.NUMEROSEQARQ = F.NUMEROSEQARQ WHERE F.CODIGOPERCALCULO = :p" +
          FilterInterval("F.EMPRESAFAV", empresas) +
          " ORDER BY F.CODIGOEMPRESA, F.CODIGOESTAB, F.CODIGOBANCO, F.NUMEROAGENCIA, F.NUMEROCONTA, "
          "F.NUMEROSEQARQ, "
          "F.SEQ",
      Variant(periodo));
  for (c->First(); !c->Eof(); c->Next()) {
    TnContaRemessa k{c->Fields(0)->AsInteger(), c->Fields(1)->AsInteger(), c->Fields(2)->AsInteger(),
                     c->Fields(3)->AsInteger(), c->Fields(4)->AsString(),  c->Fields(5)->AsInteger()};
    if (r.empty() || r.back().Conta.Empresa != k.Empresa || r.back().Conta.Estab != k.Estab ||
        r.back().Conta.Banco != k.Banco || r.back().Conta.Agencia != k.Agencia ||
        r.back().Conta.Conta != k.Conta || r.back().Conta.Numero != k.Numero) {
      r.push_back({});
      r.back().Conta = k;
      r.back().Nome = c->Fields(6)->AsString();
      r.back().Data = c->Fields(7)->IsNull() ? 0 : c->Fields(7)->AsDateTime();
    }
    TnRemessaRegistrada& rem = r.back();
    TnFavorecidoRemessa f{c->Fields(8)->AsInteger(), c->Fields(9)->AsString(), c->Fields(10)->AsInteger(),
                          c->Fields(11)->AsInteger(), std::llround(c->Fields(12)->AsFloat() * 100)};
    rem.Centavos += f.Centavos;
    rem.Favorecidos.push_back(f);
    if (f.Tipo == "F" && !c->Fields(13)->IsNull() &&
        std::llround(c->Fields(13)->AsFloat() * 100) != Liquido(f.Empresa, f.Codigo, periodo))
      rem.LiquidosMudados.emplace_back(f.Empresa, f.Codigo);
  }
  return r;
}

std::string DescreverRemessa(const TnRemessaRegistrada& r) {
  std::string t = "arquivo " + std::to_string(r.Conta.Numero);
  if (!r.Nome.empty()) t += " (" + r.Nome + ")";
  if (r.Data > 0) t += ", gerado em " + FormatDateTime("dd/mm/yyyy hh:nn", r.Data);
  return t + ", total de R$ " + Reais(r.Centavos);
}

std::string DescreverContratos(const std::vector<std::pair<int, int>>& contratos) {
  std::map<int, std::vector<int>> porEmpresa;
  for (auto [e, c] : contratos) porEmpresa[e].push_back(c);
  std::string t;
  for (const auto& [e, cs] : porEmpresa) {
    std::string lista;
    for (int c : cs) lista += (lista.empty() ? "" : ", ") + std::to_string(c);
    t += (t.empty() ? "" : "; ") +
         std::string(t.empty() ? (contratos.size() == 1 ? "contrato " : "contratos ") : "") + lista +
         " da empresa " + std::to_string(e);
  }
  return t;
}

void AvisarRemessasDesatualizadas(TnAviso& aviso, const std::string& empresas, int periodo) {
  bool titulo = false;
  for (const TnRemessaRegistrada& r : RemessasDoPeriodo(empresas, periodo)) {
    if (r.LiquidosMudados.empty()) continue;
    if (!titulo)
      aviso.AddTituloMensagem("Arquivos bancários desatualizados: o cálculo mudou líquidos que eles pagam",
                              ntMsgAviso);
    titulo = true;
    aviso.AddAviso("O " + DescreverRemessa(r) + " paga os líquidos anteriores do " +
                       DescreverContratos(r.LiquidosMudados) +
                       ": não o envie; gere-o de novo com o número seqüencial " +
                       std::to_string(r.Conta.Numero) + " (reenvio).",
                   r.Conta.Empresa);
  }
}
