#pragma once
// What the eSocial import benchmarks share: their size, the folder of the
// generated files, the files' names and CPFs, a file read through its Bind,
// the company they run on, the imported files moved aside and the counters
// of the measured run beside its yardstick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"

namespace esbench {

namespace fs = std::filesystem;

// How many records a run takes: the variable given (FOLHA_BENCH_REGISTROS
// unless named), else 10,000.
inline int Registros(const char* variavel = "FOLHA_BENCH_REGISTROS") {
  const char* n = std::getenv(variavel);
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}

inline std::string Nome(const char* prefixo, int i) {
  char b[32];
  std::snprintf(b, sizeof b, "%s%05d.xml", prefixo, i);
  return b;
}

// A CPF whose check digits agree, from nine base digits.
inline std::string CpfComDigitos(std::string nove) {
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (nove[i] - '0') * (n + 1 - i);
    nove += static_cast<char>('0' + (soma * 10) % 11 % 10);
  }
  return nove;
}

inline std::string Cpf(int i) { return CpfComDigitos(std::to_string(100000000 + i)); }

inline std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A folder of this process under the temporary folder.
inline fs::path Pasta(const std::string& nome) {
  return fs::temp_directory_path() / (nome + "-" + std::to_string(::getpid()));
}

inline void RecriarPasta(const fs::path& pasta) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
}

inline void RemoverPasta(const fs::path& pasta) {
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

// The files of each prefix moved into "Importados", as the import does.
inline void MoverImportados(const fs::path& pasta, int arquivos, std::initializer_list<const char*> prefixos) {
  fs::create_directories(pasta / "Importados");
  for (int i = 0; i < arquivos; ++i)
    for (const char* p : prefixos) fs::rename(pasta / Nome(p, i), pasta / "Importados" / Nome(p, i));
}

// One file of the folder read through a fresh Bind (import run 1).
template <class Bind>
void LerComBind(const fs::path& pasta, const std::string& nome, pl::TneSocialVersaoLeiaute versao,
                bool automatizada = true) {
  Bind b;
  b.SetVersaoLeiaute(versao)
      .SetConteudoXml(Ler(pasta / nome))
      .SetNomeArquivo(nome)
      .SetDiretorio(pasta.string() + "/")
      .SetSequenciaImportacao(1)
      .SetImportacaoAutomatizada(automatizada);
  b.Executar();
}

// Company 1 and its establishment 1 with the employer's CNPJ of the files.
inline void Empresa() {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
}

// Company 1 as the persistence screens need it: establishment "Matriz",
// its eSocial configuration and the employee contract type.
inline void EmpresaPersistencia() {
  for (const char* sql :
       {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
        "'12345678000190')",
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)"})
    pl::ExecutarSQLDireto(sql);
}

// The statements run in one transaction of the shared connection (the
// clean-up between a screen's run and its yardstick).
inline void ExecutarEmTransacao(std::initializer_list<const char*> sqls) {
  pl::TTransacao t(pl::nDMConexao(), 1);
  for (const char* sql : sqls) pl::ExecutarSQLDireto(sql);
  t.Commit();
}

// The measured time (under its own counter name), the yardstick's and their
// ratio.
inline void InformarTempos(benchmark::State& state, const char* contador, double tempo, double regua) {
  state.counters[contador] = tempo;
  state.counters["regua_s"] = regua;
  state.counters["razao"] = regua > 0 ? tempo / regua : 0;
}

}  // namespace esbench
