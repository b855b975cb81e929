#include "host/web/Usuarios.h"

#include "host/web/ApiComum.h"
#include "host/web/Senha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace web {

void CriarUsuario(int codigo, const std::string& nome) {
  const std::string n = pl::Trim(nome);
  if (codigo <= 0) throw pl::Exception("O código do usuário deve ser um número inteiro positivo.");
  if (n.empty()) throw pl::Exception("Informe o nome do usuário.");
  if (n.size() > 60) throw pl::Exception("O nome do usuário deve ter no máximo 60 caracteres.");
  pl::TTransacao t;
  if (PegarUsuario(codigo)) throw pl::Exception("O usuário " + std::to_string(codigo) + " já existe.");
  pl::ExecutarSQLDireto(
      "insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, CONTAUSUARIO) values (:CODIGO, :NOME, :CONTA)",
      pl::VarArrayOf({codigo, n, Aleatorio(16)}));
  t.Commit();
}

void DefinirSenha(int codigo, const std::string& senha) {
  const std::string hash = GerarHashSenha(senha);
  pl::TTransacao t;
  const auto linhas =
      pl::ExecutarSQLDireto("update USUARIO set SENHAUSUARIO = :SENHA where CODIGOUSUARIO = :CODIGO",
                            pl::VarArrayOf({hash, codigo}));
  if (linhas == 0) throw pl::Exception("Usuário " + std::to_string(codigo) + " não cadastrado.");
  t.Commit();
}

void RemoverUsuario(int codigo) {
  pl::TTransacao t;
  std::int64_t linhas = 0;
  try {
    linhas = pl::ExecutarSQLDireto("delete from USUARIO where CODIGOUSUARIO = :CODIGO", pl::Variant(codigo));
  } catch (const std::exception& e) {
    throw pl::Exception("O usuário " + std::to_string(codigo) + " não pode ser removido: " + e.what());
  }
  if (linhas == 0) throw pl::Exception("Usuário " + std::to_string(codigo) + " não cadastrado.");
  t.Commit();
}

std::optional<std::string> MarcaDoUsuario(int codigo) {
  auto ds =
      pl::ExecutarSQL("select SENHAUSUARIO from USUARIO where CODIGOUSUARIO = :CODIGO", pl::Variant(codigo));
  if (ds->Eof() || ds->Fields(0)->IsNull()) return std::nullopt;
  return ds->Fields(0)->AsString();
}

std::vector<TUsuario> ListarUsuarios() {
  std::vector<TUsuario> r;
  auto ds = pl::ExecutarSQL(
      "select CODIGOUSUARIO, NOMEUSUARIO, case when SENHAUSUARIO is null then 0 else 1 end from USUARIO "
      "order by CODIGOUSUARIO");
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsString(), ds->Fields(2)->AsInteger() == 1, {}, {}});
  return r;
}

std::optional<TUsuario> PegarUsuario(int codigo) {
  auto ds = pl::ExecutarSQL(
      "select CODIGOUSUARIO, NOMEUSUARIO, case when SENHAUSUARIO is null then 0 else 1 end, CONTAUSUARIO "
      "from USUARIO where CODIGOUSUARIO = :CODIGO",
      pl::Variant(codigo));
  if (ds->Eof()) return std::nullopt;
  TUsuario u{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsString(), ds->Fields(2)->AsInteger() == 1, {}, {}};
  if (!ds->Fields(3)->IsNull()) u.Conta = pl::Trim(ds->Fields(3)->AsString());
  return u;
}

std::optional<std::string> ContaDoUsuario(int codigo) {
  const auto ler = [codigo]() -> std::optional<std::string> {
    auto ds = pl::ExecutarSQL("select CONTAUSUARIO from USUARIO where CODIGOUSUARIO = :CODIGO",
                              pl::Variant(codigo));
    if (ds->Eof()) return std::nullopt;
    return ds->Fields(0)->IsNull() ? std::string() : pl::Trim(ds->Fields(0)->AsString());
  };
  std::optional<std::string> conta = ler();
  if (!conta || !conta->empty()) return conta;
  // A user stored before accounts had ids gets one now, once (a parallel
  // login may have given it first).
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "update USUARIO set CONTAUSUARIO = :CONTA where CODIGOUSUARIO = :CODIGO and CONTAUSUARIO is null",
        pl::VarArrayOf({Aleatorio(16), codigo}));
    t.Commit();
  }
  conta = ler();
  if (conta && conta->empty()) return std::nullopt;
  return conta;
}

}  // namespace web
