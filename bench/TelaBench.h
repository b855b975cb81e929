#pragma once
// What the benchmarks that time a screen end to end share: the database
// opened (or the benchmark skipped), the screens' plugin loaded, a scratch
// folder, and the screen run by class name with its panel filled.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/Conexao.h"
#include "platform/screens/DM.h"

// The database opened and filled, a scratch folder named by the prefix and
// the process id, and the plugin loaded; all undone at the end.
class TAmbienteTelaBench {
 public:
  TAmbienteTelaBench(benchmark::State& state, pl::TTipoCon tipo, void (*preencher)(),
                     const std::string& prefixo, const std::string& plugin)
      : banco_(AbrirBancoBench(state, tipo)) {
    if (!banco_) return;
    preencher();
    pasta_ = std::filesystem::temp_directory_path() / (prefixo + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(plugin));
    pl::LimparExternalVars();
  }
  ~TAmbienteTelaBench() {
    if (!banco_) return;
    pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
    pl::FecharConexao();
  }
  TAmbienteTelaBench(const TAmbienteTelaBench&) = delete;
  TAmbienteTelaBench& operator=(const TAmbienteTelaBench&) = delete;

  bool Pronto() const { return banco_ != nullptr; }
  const std::filesystem::path& Pasta() const { return pasta_; }

 private:
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::filesystem::path pasta_;
  pl::TnModulo modulo_ = nullptr;
};

// Creates the screen by its class name, fills its panel as a clerk does,
// runs it and destroys it.
inline void ExecutarTelaBench(const char* classe,
                              const std::vector<std::pair<const char*, std::string>>& valores) {
  pl::TnComponent* dm = pl::CriarDMNovo(classe);
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  for (const auto& [a, v] : valores) t->SetControlValues(a, v);
  t->Executar();
  pl::DestruirDMDefinitivo(dm);
}
