// The termination work area, registered while the plug-in is loaded, with
// its menu so the host lists the entries without opening it.
#include "staffdesk/frame/nMoxDPAreaTrabalhoRescisao.h"

using staffdesk::TnMoxDPAreaTrabalhoRescisao;

PL_REGISTER_CLASS(TnMoxDPAreaTrabalhoRescisao);

namespace {

struct TnRegistroMenuRescisao {
  TnRegistroMenuRescisao() {
    pl::RegistrarMenuAreaTrabalho("TnMoxDPAreaTrabalhoRescisao", staffdesk::CriarMenuAreaTrabalhoRescisao);
  }
  ~TnRegistroMenuRescisao() { pl::RemoverMenuAreaTrabalho("TnMoxDPAreaTrabalhoRescisao"); }
} registroMenuRescisao;

}  // namespace
