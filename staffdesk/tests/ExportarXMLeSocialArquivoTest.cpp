// The export of eSocial XMLs to files: written through the safe writer, so
// a link planted at the old fixed temporary name is not followed, and a
// temporary file a killed export left is removed by the next one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "staffdesk/esocial/nMoxOExportarXMLeSocial.h"

namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ExportarXMLeSocialArquivo, LinkPlantadoETemporarioAbandonado) {
  std::string molde = (fs::temp_directory_path() / "exportarxml-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta(molde);
  staffdesk::TnXMLeSocial x;
  x.CodigoEmpresa = 7;
  x.CodigoeSocialTransacao = 42;
  x.Evento = "S-1200";
  x.PastaDestino = pasta.string();
  x.XMLEnvio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial/>";
  const fs::path empresa = pasta / "Empresa_0007";
  fs::create_directories(empresa);
  const fs::path destino = empresa / x.NomeArquivo(1);
  const fs::path vitima = pasta / "vitima.txt";
  std::ofstream(vitima) << "intacta";
  fs::create_symlink(vitima, destino.string() + ".tmp");
  const fs::path abandonado = empresa / ("." + destino.filename().string() + ".k9Lm2Q");
  std::ofstream(abandonado) << "<eSocial";
  fs::last_write_time(abandonado, fs::file_time_type::clock::now() - std::chrono::hours(3));

  EXPECT_EQ(x.Exportar(1), destino.string());
  EXPECT_EQ(Ler(destino), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial/>\r\n");
  EXPECT_EQ(Ler(vitima), "intacta");
  EXPECT_FALSE(fs::exists(abandonado));
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace
