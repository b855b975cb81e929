#include "platform/brand/SituacaoFuncionarios.h"

#include <cmath>
#include <map>
#include <mutex>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

struct Cursores {
  std::mutex m;
  std::map<int, std::map<int, TnSituacaoFuncionario>> porEmpresa;
  std::map<int, int> leituras;
  // The database the cursors were read from: another one forgets them.
  const void* conexao = nullptr;
  std::string banco;
  void ConferirBanco() {
    TnDMConexao* con = nDMConexao();
    const std::string b = con ? con->Config().Banco : std::string();
    if (con != conexao || b != banco) {
      porEmpresa.clear();
      conexao = con;
      banco = b;
    }
  }
};

Cursores& Instancia() {
  static Cursores c;
  return c;
}

// The company's contracts, and apart the leaves running today of the whole
// company (one read of the set, not a subquery per contract): a contract
// with several takes the greatest description.
std::map<int, TnSituacaoFuncionario> Ler(int empresa) {
  std::map<int, TnSituacaoFuncionario> r;
  const TDateTime hoje = std::floor(Now());
  std::map<int, std::string> afastados;
  auto af = ExecutarSQL(
      "SELECT A.CODIGOFUNCCONTR, MAX(S.DESCRSIT) AS DESCRSIT FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = "
      "A.CODIGOSIT WHERE A.CODIGOEMPRESA = :EMPRESA AND A.DATAAFAST <= :HOJE AND (A.DATATERMINO IS NULL OR "
      "A.DATATERMINO >= :HOJE) GROUP BY A.CODIGOFUNCCONTR",
      VarArrayOf({empresa, hoje}));
  for (af->First(); !af->Eof(); af->Next())
    if (!af->Fields(1)->IsNull()) afastados[af->Fields(0)->AsInteger()] = af->Fields(1)->AsString();
  auto ds = ExecutarSQL("SELECT FC.CODIGOFUNCCONTR, FC.DATADEM FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = :EMPRESA",
                        Variant(empresa));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnSituacaoFuncionario s{"Trabalhando", "clWindowText"};
    const int contrato = ds->Fields(0)->AsInteger();
    TField* dem = ds->Fields(1);
    if (!dem->IsNull() && dem->AsDateTime() <= hoje) s = {"Demitido", "clRed"};
    else if (auto it = afastados.find(contrato); it != afastados.end()) s = {it->second, "clBlue"};
    r[contrato] = s;
  }
  return r;
}

}  // namespace

TnSituacaoFuncionario PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr) {
  if (codigoEmpresa == 0) return {};
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  c.ConferirBanco();
  auto it = c.porEmpresa.find(codigoEmpresa);
  if (it == c.porEmpresa.end()) {
    it = c.porEmpresa.emplace(codigoEmpresa, Ler(codigoEmpresa)).first;
    ++c.leituras[codigoEmpresa];
  }
  auto s = it->second.find(codigoFuncContr);
  return s == it->second.end() ? TnSituacaoFuncionario{} : s->second;
}

void AtualizarCursorSituacaoFuncionarios(int codigoEmpresa, bool recarregar) {
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  c.ConferirBanco();
  if (codigoEmpresa == 0) {
    c.porEmpresa.clear();
    return;
  }
  c.porEmpresa.erase(codigoEmpresa);
  if (recarregar) {
    c.porEmpresa[codigoEmpresa] = Ler(codigoEmpresa);
    ++c.leituras[codigoEmpresa];
  }
}

int LeiturasSituacaoFuncionarios(int codigoEmpresa) {
  Cursores& c = Instancia();
  std::lock_guard<std::mutex> l(c.m);
  auto it = c.leituras.find(codigoEmpresa);
  return it == c.leituras.end() ? 0 : it->second;
}

}  // namespace pl
