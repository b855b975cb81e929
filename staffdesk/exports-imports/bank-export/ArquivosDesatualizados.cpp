// The bank files among the makers of artifacts from changed results: after
// every calculation, whatever screen ran it, each recorded file paying a net
// the calculation changed or removed is named with its re-send. Registered
// while the plug-in that writes the files is loaded.
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/salarypayment/RemessasRegistradas.h"

namespace staffdesk {
namespace {

constexpr const char* kNome = "os arquivos bancários";

struct TnRegistroArquivosBancarios {
  TnRegistroArquivosBancarios() { RegistrarNomeadorArtefatos(kNome, &NomearRemessasDesatualizadas); }
  ~TnRegistroArquivosBancarios() { RemoverNomeadorArtefatos(kNome); }
  TnRegistroArquivosBancarios(const TnRegistroArquivosBancarios&) = delete;
  TnRegistroArquivosBancarios& operator=(const TnRegistroArquivosBancarios&) = delete;
};

const TnRegistroArquivosBancarios registro;

}  // namespace
}  // namespace staffdesk
